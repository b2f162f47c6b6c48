/*
 * Keeps a prompt on a drop, popping it in on Setup and following the drop each frame. It ends in
 * one of two ways: AnimateHide shrinks and fades it, or OnFrame finds the drop inactive and
 * switches it off at once.
 */
#include "screens/worldwidgets/ResourceInteractionInfoWidget.h"

#include "screens/hud/HudKit.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game {

void ResourceInteractionInfoWidget::Setup(ResourceDropBehaviour* resourceDrop) {
    attachResourceDrop = resourceDrop;
    gameObject->SetPosition(resourceDrop->Position());
    TiltToCamera(*textRectTransform->gameObject);
    // A hide that was cut short by the drop's end must not switch this new use off.
    KillTweens(canvasGroup);
    canvasGroup->alpha = 1;
    ResetScale(*gameObject, 0.5F);
    TweenScale(*gameObject, 1, 0.4F).SetEase(Ease::OutBack);
}

void ResourceInteractionInfoWidget::OnFrame() {
    if (!attachResourceDrop) return;
    gameObject->SetPosition(attachResourceDrop->Position());
    if (!attachResourceDrop->gameObject->ActiveInHierarchy()) Deactivate();
}

void ResourceInteractionInfoWidget::AnimateHide() {
    // Stops a pop-in that is still running, which would otherwise keep scaling towards 1 against
    // the shrink.
    KillTweens(gameObject);
    TweenScale(*gameObject, 0.8F, 0.15F).SetEase(Ease::InSine);
    Refade(*canvasGroup, 0, 0.15F).OnComplete([this] { Deactivate(); });
}

}  // namespace game
