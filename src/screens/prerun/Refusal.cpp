/*
 * Plays the answer to a refused purchase: a sound and brief flashes, all in real time. Each flash
 * is two tweens, the second started when the first completes.
 */
#include "screens/prerun/Refusal.h"

#include "app/frame/App.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {
constexpr float kFlashHalf = 0.15F;
constexpr float kToRed = 0.12F;
constexpr float kBackToWhite = 0.2F;

void FlashRed(Graphic& graphic) {
    // A second refusal during a flash starts it afresh. The colour ends at white, so the graphic
    // should be white at rest.
    KillTweens(&graphic);
    TweenColor(graphic, App::Database->red, kToRed).SetEase(Ease::InSine).InRealTime().OnComplete([&graphic] {
        TweenColor(graphic, kWhite, kBackToWhite).SetEase(Ease::InSine).InRealTime();
    });
}
}  // namespace

void PlayRefusal(CanvasGroup& flash) {
    Sounds().cannotAfford.Play2D();
    KillTweens(&flash);
    // Up and down take 0.15 seconds each, 0.3 in all.
    TweenFade(flash, 1, kFlashHalf).SetEase(Ease::InSine).InRealTime().OnComplete([&flash] {
        TweenFade(flash, 0, kFlashHalf).SetEase(Ease::InSine).InRealTime();
    });
}

void PlayCannotAfford(CanvasGroup& flash, Graphic& amount, Graphic& coin) {
    FlashRed(amount);
    FlashRed(coin);
    PlayRefusal(flash);
}

}  // namespace game
