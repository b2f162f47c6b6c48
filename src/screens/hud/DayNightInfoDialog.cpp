/*
 * Shows one banner at dusk with the number of the night and another after dawn with the number of
 * the new day. Both stay away until the first-night tutorial is completed, and both use
 * ShowBanner() for the motion.
 */
#include "screens/hud/DayNightInfoDialog.h"

#include "app/run/DifficultyManager.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

bool BannersWanted() { return Game::Current()->tutorialManager->IsTutorialCompleted(Constants::FirstNightTutorial); }

void ShowBanner(RectTransform& rect, CanvasGroup& group) {
    constexpr float kStay = 1.35F;
    ResetScale(*rect.gameObject, 0.6F);
    rect.SetAnchoredPosition({0, -300});
    TweenScale(*rect.gameObject, 1, 0.3F);
    // The slide starts at 1.2 seconds and the fade-out at 0.15 + 1.35 = 1.5, so the banner is
    // already moving when it begins to go. It is gone by 1.75, before the slide ends at 1.9.
    TweenAnchoredPosition(rect, kAxisY, -180, 0.7F).SetEase(Ease::InOutSine).SetDelay(1.2F);
    Refade(group, 1, 0.15F).OnComplete([&rect, &group] {
        TweenFade(group, 0, 0.25F).SetEase(Ease::OutSine).SetDelay(kStay);
        TweenScale(*rect.gameObject, 0.9F, 0.25F).SetEase(Ease::InSine).SetDelay(kStay);
    });
}

}  // namespace

void DayNightInfoDialog::OnEnable() {
    BindWhenReady(*this, [this](Game& game) {
        game.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &DayNightInfoDialog::OnDusk);
        game.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, &DayNightInfoDialog::OnDawn);
    });
}

void DayNightInfoDialog::OnDisable() {
    const Game* game = Game::Current();
    if (!game) return;
    game->dayNightManager->OnDayToNightTransitionStarted.Unsubscribe(this);
    game->dayNightManager->OnNightToDayTransitionStarted.Unsubscribe(this);
}

void DayNightInfoDialog::OnDusk() const {
    if (!BannersWanted()) return;
    // The doubled braces come out of fmt::format as a literal {0}, left for SetKey(). A DayIndex
    // of 0 gives "{0} 1".
    nightStartInfoText->SetKey("NIGHT", fmt::format("{{0}} {}", Game::Current()->dayNightManager->DayIndex + 1));
    ShowBanner(*nightRectTransform, *nightCanvasGroup);
}

void DayNightInfoDialog::OnDawn() {
    if (!BannersWanted()) return;
    const Game& game = *Game::Current();
    // Read now and captured, so the number holds even if DayIndex changes during the delay. A
    // DayIndex of 0 means one night survived, and the banner announces day 2.
    const int nightsSurvived = game.dayNightManager->DayIndex + 1;
    // No day follows the last night: with 5 nights, a DayIndex of 4 ends here.
    if (nightsSurvived == std::ssize(game.difficultyManager->GetNightsDatabaseByDifficultyIndex())) return;
    Async::DelayScaledTime(this, 1, [this, nightsSurvived] {
        dayStartInfoText->SetKey("DAY", fmt::format("{{0}} {}", nightsSurvived + 1));
        ShowBanner(*dayRectTransform, *dayCanvasGroup);
    });
}

}  // namespace game
