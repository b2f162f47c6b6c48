/*
 * Puts the widget back to its starting pose and plays one pop, drift and fade, so the same widget
 * can be used again and again.
 */
#include "screens/feedback/RisingWidget.h"

#include "screens/hud/HudKit.h"

namespace game {

void RisingWidget::Rise(float life) {
    gameObject->SetActive(true);
    GameObject& moving = *content->gameObject;
    ResetScale(moving, 0.6F);
    moving.SetLocalRotation(kNoRotation);
    rectTransform->SetAnchoredPosition({0, 0});
    content->SetAnchoredPosition({0, 0});
    canvasGroup->alpha = 1;

    const auto drift = float(Random::Range(-6, 6));
    const auto height = float(Random::Range(32, 36));
    // With a life of 0.6 the widget grows for 0.16 seconds, holds until 0.4, then shrinks and
    // fades until the drift ends and deactivates it at 0.6.
    const float third = life / 3;
    TweenAnchoredPosition(*content, {drift, height}, life).SetEase(Ease::Linear).OnComplete([this] { Deactivate(); });
    TweenLocalRotation(moving, {0, 0, drift}, life).SetEase(Ease::InSine);
    TweenScale(moving, 1, 0.8F * third).SetEase(Ease::OutBack);
    TweenScale(moving, 0.4F, third).SetEase(Ease::InSine).SetDelay(2 * third);
    Refade(*canvasGroup, 0, third).SetDelay(2 * third);
}

}  // namespace game
