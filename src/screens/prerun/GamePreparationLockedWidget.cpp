/*
 * Shows a price overlay and, after a purchase, fades it out and hides it in two delayed steps. One
 * widget can be reused for the next item, so SetLocked undoes everything the unlock animation
 * changes or has scheduled, except that it does not activate the object again.
 */
#include "screens/prerun/GamePreparationLockedWidget.h"

#include "app/frame/Async.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/PadlockAnimation.h"

namespace game {
namespace {
constexpr float kBackgroundAlpha = 0.3F;
constexpr float kLockedHeight = 420;
constexpr float kOpenedHeight = 200;
constexpr float kFadeDelay = 1.2F;  // seconds from the purchase
constexpr float kFadeTime = 0.3F;
// The fade ends at 1.2 + 0.3 = 1.5 seconds, half a second before the overlay is hidden.
constexpr float kHideDelay = 2;  // seconds from the purchase
}  // namespace

void GamePreparationLockedWidget::SetLocked(int price) {
    padlockAnimation->PlayIdleAnimation();
    // Must precede the resets below, or a running tween would overwrite them.
    StopFading();
    priceCanvasGroup->alpha = 1;
    backgroundCanvasGroup->alpha = kBackgroundAlpha;
    background->SetSizeDelta({background->SizeDelta().x, kLockedHeight});
    priceText->SetNumber(price);
    // Otherwise the steps of an earlier purchase would fade and hide the overlay of this item.
    CoroutineManager::Stop(fadeStep);
    CoroutineManager::Stop(hideStep);
}

void GamePreparationLockedWidget::PlayUnlockAnimation() {
    padlockAnimation->PlayUnlockAnimation();
    fadeStep = Async::Delay(this, kFadeDelay, [this] { FadeOut(); });
    hideStep = Async::Delay(this, kHideDelay, [this] { Deactivate(); });
}

void GamePreparationLockedWidget::StopFading() const {
    KillTweens(priceCanvasGroup);
    KillTweens(backgroundCanvasGroup);
    KillTweens(background->gameObject);
}

void GamePreparationLockedWidget::FadeOut() const {
    StopFading();
    for (const Tween& tween :
         {TweenFade(*priceCanvasGroup, 0, kFadeTime), TweenFade(*backgroundCanvasGroup, 0, kFadeTime),
          TweenSizeDelta(*background, {background->SizeDelta().x, kOpenedHeight}, kFadeTime)}) {
        // Real time lets the fade run even while game time stands still.
        tween.SetEase(Ease::InSine).InRealTime();
    }
}

}  // namespace game
