#pragma once

#include <vector>

#include "app/Prelude.h"

namespace game {

class MapChunkWidget;
class UnlockableChunk;

/// Drives the hold that buys a tile, and keeps a price prompt over every locked tile near the screen.
class ChunkUnlockHandler : public Component {
public:
    /// Whether the tile that the player stands by can be bought now.
    bool CanUnlock() const;

    /// The prompt of the tile that the player stands by.
    Ref<MapChunkWidget> targetWidget;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    UnlockableChunk* TargetTile() const;
    void ProcessHold();
    void UpdateTarget();
    UnlockableChunk* FindClosestLockedTile();
    void SubmitStarted();
    static Routine KeepPromptsOnScreen();

    std::vector<Collider*> nearby;
};

}  // namespace game
