/*
 * Places a notice 2.3 units above the carrier, lets it rise and fade, then deactivates it. The
 * position is read once, so it does not follow the carrier.
 */
#include "screens/worldwidgets/ResourceGrappleInfoWidget.h"

#include "screens/hud/HudKit.h"

namespace game {

void ResourceGrappleInfoWidget::Setup(const GameObject* carrier) {
    gameObject->SetPosition(carrier->Position() + kUp * 2.3F);
    TiltToCamera(*rectTransformContent->gameObject);
    KillTweens(rectTransformContent->gameObject);
    rectTransformContent->SetAnchoredPosition({0, 0});
    canvasGroup->alpha = 1;
    // Starts at 0.3 and lasts 0.2 seconds, ending together with the 0.5 second rise.
    Refade(*canvasGroup, 0, 0.2F).SetDelay(0.3F);
    TweenAnchoredPosition(*rectTransformContent, kAxisY, 38, 0.5F).SetEase(Ease::Linear).OnComplete([this] {
        Deactivate();
    });
}

}  // namespace game
