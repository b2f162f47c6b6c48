#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

class ResourceBehaviour;

/// The health bar of the node that the harvest tool would strike.
class ResourceHealthInfo : public Component, public IPoolable {
public:
    GameObject* highlighter = nullptr;  // a marker on the ground under the node
    RectTransform* healthInfoRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Image* progressImage = nullptr;
    Image* progressGhostImage = nullptr;
    Text* healthInfoText = nullptr;
    Text* damageText = nullptr;
    RectTransform* damageTextRect = nullptr;
    CanvasGroup* damageTextCanvasGroup = nullptr;
    /// The bar of a tall node stays this far below the top of the screen, in canvas units.
    float topMargin = 0;
    bool hiding = false;

    void Setup(ResourceBehaviour* resource);
    void AnimateHide(float delay);

    void OnLateFrame() override;

private:
    void OnDamageTaken(int damageAmount);
    void WriteHealth() const;
    void AnimateDamageText() const;
    void FadeAway();

    Ref<ResourceBehaviour> attachedToResource;
};

}  // namespace game
