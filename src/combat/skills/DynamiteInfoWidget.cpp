/*
 * Shows the time left until the next dynamite throw, reading it from the recharger. Once the scene
 * is ready it subscribes to dusk, dawn and skill purchases; these fade the panel in and out, and
 * buying the dynamite unlock turns the widget on. The physics step refreshes the text and the bar
 * at night.
 */
#include "combat/skills/DynamiteInfoWidget.h"

#include "app/upgrades/UpgradesManager.h"
#include "combat/RunAccess.h"
#include "combat/skills/DynamyteRecharger.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Ui.h"

namespace game {

void DynamiteInfoWidget::OnEnable() {
    canvasGroup->alpha = 0;
    Scene::Ready(this, [this] { Subscribe(); });
}

void DynamiteInfoWidget::Subscribe() {
    if (!recharger) recharger = FindInScene<DynamyteRecharger>(Search::IncludeInactive);
    Game& game = *Game::Current();
    game.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &DynamiteInfoWidget::OnDusk);
    game.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, &DynamiteInfoWidget::OnDawn);
    game.skillsManager->OnSkillPurchased.Subscribe(this, [this](const BaseUpgrade& skill) {
        const auto& rewards = skill.upgradeRewards;
        if (std::ranges::count(rewards, UpgradeTypeEnum::Exp_DynamiteUnlock, &UpgradeReward::upgradeType) == 0) return;
        unlocked = true;
        // Bought at night, the panel opens at once; by day OnDusk returns early and the next dusk
        // opens it.
        OnDusk();
    });
}

void DynamiteInfoWidget::OnDisable() {
    Game* game = Game::Current();
    // The run may already be gone when the widget is disabled, and then there is nothing to
    // unsubscribe from.
    if (!game) return;
    game->dayNightManager->OnDayToNightTransitionStarted.Unsubscribe(this);
    game->dayNightManager->OnNightToDayTransitionStarted.Unsubscribe(this);
    game->skillsManager->OnSkillPurchased.Unsubscribe(this);
}

void DynamiteInfoWidget::OnDusk() {
    if (!unlocked || run::IsDay()) return;
    // Stops a fade-out that is still running, which would otherwise compete for the same alpha.
    KillTweens(canvasGroup);
    TweenFade(*canvasGroup, 1, 0.1F).SetEase(Ease::InSine);
    animationPlayer->Play(openDynamyteInfo);
}

void DynamiteInfoWidget::OnDawn() {
    if (unlocked) TweenFade(*canvasGroup, 0, 0.15F).SetEase(Ease::InSine);
}

void DynamiteInfoWidget::OnPhysicsStep() {
    if (!unlocked || !Game::Current() || run::IsDay()) return;
    // With a target of 8 and a timer at 2.5, the text shows 5.5 and the bar is about 0.31 full.
    timerText->Format("{}", Helper::RoundToDecimals(recharger->RechargeTimeTarget - recharger->RechargeTimer, 1));
    progressImage->fillAmount = recharger->RechargeTimer / recharger->RechargeTimeTarget;
}

}  // namespace game
