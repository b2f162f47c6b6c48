/*
 * Waits for the end of a night, then adds the reward to the run's coins and flashes the amount.
 * The subscription lasts from enable to disable, and each dawn starts a new PayBonus routine.
 */
#include "screens/hud/NightCoinBonusWidget.h"

#include "app/run/DifficultyManager.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

constexpr float kPayDelay = 1.5F;  // seconds into the dawn
constexpr float kNoticeSeconds = 1.5F;

}  // namespace

void NightCoinBonusWidget::OnEnable() {
    BindWhenReady(*this, [this](Game& game) {
        game.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, [this] { StartRoutine(PayBonus()); });
    });
}

void NightCoinBonusWidget::OnDisable() {
    // The game may already be gone when the widget is disabled.
    if (const Game* game = Game::Current()) game->dayNightManager->OnNightToDayTransitionStarted.Unsubscribe(this);
}

Routine NightCoinBonusWidget::PayBonus() const {
    co_await Seconds(kPayDelay);
    const Game& game = *Game::Current();
    const int reward = game.difficultyManager->GetNightCoinsReward();
    game.Coins->Add(reward);
    amountText->Format("+{}", reward);
    canvasGroup->alpha = 0;
    // The second fade takes no time: after 0.3 s of fading in and 1.5 s of waiting, the notice
    // vanishes at once.
    Refade(*canvasGroup, 1, 0.3F).OnComplete([this] { Fade(*canvasGroup, 0, 0).SetDelay(kNoticeSeconds); });
}

}  // namespace game
