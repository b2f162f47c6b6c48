/*
 * Declares the prompt that floats over a tile. It is pooled, so Setup must be called for each new
 * tile before the other calls have something to work on.
 */
#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

class UnlockableChunk;

/// The price prompt over a locked tile.
class MapChunkWidget : public Component, public IPoolable {
public:
    CanvasGroup* cannotAffordCanvasGroup = nullptr;
    RectTransform* cannotAffordRectTransform = nullptr;
    Text* priceText = nullptr;
    GameObject* progressObject = nullptr;
    CanvasGroup* progressImage = nullptr;
    Image* outline = nullptr;
    GameObject* hexOutline = nullptr;
    GameObject* regularChunkContent = nullptr;
    GameObject* comingSoonChunkContent = nullptr;
    GameObject* unlockTextGameObject = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    // Empty until Setup; without a tile, OnFrame and SetPlayerInProximity do nothing.
    Ref<UnlockableChunk> targetBehaviour;
    // Tints of the tile's cover.
    Color defaultColor{0.0627451F, 0.0627451F, 0.0627451F, 1};
    Color highlightedColor{0.14F, 0.14F, 0.14F, 1};
    Color defaultColorComingSoon{0.072F, 0.1F, 0.14F, 1};
    Color highlightedColorComingSoon{0.12F, 0.17F, 0.22F, 1};
    // Seconds the outline takes to grow; the cover's tint takes half of that, 0.125 by default.
    float animationLength = 0.25F;

    void Setup(UnlockableChunk* tile);
    void CannotAffordClicked() const;
    void SetPlayerInProximity(bool show);

    void OnFrame() override;

private:
    void TintCover(bool highlighted) const;
};

}  // namespace game
