#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The "+1" that rises at the campfire for a drop that lands there.
class ResourceFloatingInfo : public Component, public IPoolable {
public:
    Text* amountText = nullptr;
    Image* materialImage = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectTransform* scalerRectTransform = nullptr;

    void Setup(int amount, const Sprite* icon);

private:
    void Animate();
};

}  // namespace game
