/*
 * Plays the signs of a refused action as tweens and a sound. Each effect first kills the tweens of
 * what it is about to change, so a repeated refusal starts afresh instead of leaving two
 * animations to write the same value.
 */
#include "app/controls/Refusal.h"

#include "app/frame/App.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {
constexpr float kFlashHalf = 0.15F;
constexpr float kToRed = 0.12F;
constexpr float kBackToWhite = 0.2F;

}  // namespace

void FlashRed(Graphic& graphic) {
    KillTweens(&graphic);
    TweenColor(graphic, App::Database->red, kToRed).SetEase(Ease::InSine).InRealTime().OnComplete([&graphic] {
        // Ends at white whatever colour the graphic had before the flash.
        TweenColor(graphic, kWhite, kBackToWhite).SetEase(Ease::InSine).InRealTime();
    });
}

void PlayRefusal(CanvasGroup& flash) {
    Sounds().cannotAfford.Play2D();
    KillTweens(&flash);
    // 0.15 seconds up and 0.15 down, so the flash lasts 0.3 seconds.
    TweenFade(flash, 1, kFlashHalf).SetEase(Ease::InSine).InRealTime().OnComplete([&flash] {
        TweenFade(flash, 0, kFlashHalf).SetEase(Ease::InSine).InRealTime();
    });
}

void ShowRefusal(RectTransform& badge, CanvasGroup& group, float endScale, float seconds) {
    KillTweens(badge.gameObject);
    KillTweens(&group);
    // A killed run leaves scale and alpha somewhere in between, so both are set back before the
    // new tweens start.
    badge.gameObject->SetLocalScale(1);
    group.alpha = 1;
    TweenScale(*badge.gameObject, endScale, seconds).SetEase(Ease::InSine).InRealTime();
    TweenFade(group, 0, seconds).SetEase(Ease::InSine).InRealTime();
    Sounds().cannotAfford.Play2D();
}

void PlayCannotAffordAnimation(CanvasGroup& flash, Graphic& amount, Graphic& coin) {
    FlashRed(amount);
    FlashRed(coin);
    PlayRefusal(flash);
}

}  // namespace game
