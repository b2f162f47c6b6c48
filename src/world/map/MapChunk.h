#pragma once

#include <vector>

#include "app/Prelude.h"

namespace game {

class UnlockableChunk;

/// An authored piece of the island: one or more tiles that are placed together. It is unplaced while inactive.
class MapChunk : public Component {
public:
    /// Moves the piece there, and leaves it there; true when every tile then lies on an empty cell.
    bool CanSpawn(Vec3 position, Quat rotation);
    void Spawn();
    void GatherChunks();

    bool unlockedByDefault = false;
    std::vector<UnlockableChunk*> UnlockableChunks;
};

/// Lists of pieces by role. The generator takes its pieces from the scene instead.
struct ChunksDB {
    std::vector<MapChunk*> relictChunks;
    std::vector<MapChunk*> moodChunks;
    std::vector<MapChunk*> filerChunks;
};

}  // namespace game
