/*
 * Follows the character and fills a ring over the gun's reload time. The widget itself stays
 * active so that it can go on following; only the ring's object is switched on by a reload and off
 * by its end or by dawn.
 */
#include "screens/feedback/ReloadingFloatingWidget.h"

#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {

constexpr float kFollowRate = 14;  // of the remaining distance, each second

}  // namespace

void ReloadingFloatingWidget::OnEnable() {
    BindWhenReady(*this, [this](Game& game) {
        game.playerBehaviour->gunBehaviour->OnReloadStart.Subscribe(this, &ReloadingFloatingWidget::OnReloadStart);
        game.dayNightManager->OnNightToDayTransitionStarted.Subscribe(
            this, [this] { reloadProgressObject->SetActive(false); });
        reloadProgressObject->SetActive(false);
    });
}

void ReloadingFloatingWidget::OnDisable() {
    const Game* game = Game::Current();
    if (!game) return;
    game->playerBehaviour->gunBehaviour->OnReloadStart.Unsubscribe(this);
    game->dayNightManager->OnNightToDayTransitionStarted.Unsubscribe(this);
}

void ReloadingFloatingWidget::OnFrame() {
    const Game* game = Game::Current();
    if (!game) return;
    // At 60 frames a second this covers 14/60 of the gap, about 0.23, each frame, so the ring
    // trails softly behind.
    gameObject->SetPosition(Lerp(Position(), game->playerBehaviour->Position() + offset, Time::Delta() * kFollowRate));
}

void ReloadingFloatingWidget::OnReloadStart() {
    reloadProgressObject->SetActive(true);
    // A reload that starts during an earlier fill begins again from empty, and the old tween must
    // not go on writing fillAmount.
    KillTweens(reloadProgressImage);
    reloadProgressImage->fillAmount = 0;
    // Linear, so the filled share equals the share of the reload that has passed.
    TweenFill(*reloadProgressImage, 1, Game::Current()->playerBehaviour->gunBehaviour->reloadDuration)
        .SetEase(Ease::Linear)
        .OnComplete([this] { reloadProgressObject->SetActive(false); });
}

}  // namespace game
