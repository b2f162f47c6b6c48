/*
 * Shows the special skill's recharge as a countdown and a filling image during the night. Dusk
 * decides whether there is anything to show, sets the icon and title and fades the widget in; the
 * physics step then keeps the numbers current, and dawn fades it out.
 */
#include "screens/feedback/CharacterSkillInfoWidget.h"

#include "app/run/Helper.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/SpecialSkillSpawner.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {

/// Null when the skill is still locked, and so was never spawned, or has no recharge to show.
const SpecialSkillBase* RechargingSkill() {
    const Game* game = Game::Current();
    const SpecialSkillBase* skill = game ? game->specialSkillSpawner->specialSkill.Get() : nullptr;
    // Asking for a duration above zero also keeps OnPhysicsStep() from dividing by zero.
    return skill && skill->RechargeDuration > 0 ? skill : nullptr;
}

}  // namespace

void CharacterSkillInfoWidget::OnCreate() {
    canvasGroup->alpha = 0;
    Scene::Ready(this, [this] {
        DayNightManager& cycle = *Game::Current()->dayNightManager;
        cycle.OnDayToNightTransitionStarted.Subscribe(this, &CharacterSkillInfoWidget::OnDusk);
        cycle.OnNightToDayTransitionStarted.Subscribe(this, [this] { Refade(*canvasGroup, 0, 0.15F); });
    });
}

void CharacterSkillInfoWidget::OnDusk() {
    if (!RechargingSkill()) {
        Deactivate();
        return;
    }
    const SpecialSkillConfig& config = Game::Current()->playerBehaviour->config->specialSkillConfig;
    skillIcon->sprite = config.sprite;
    titleText->SetKey(config.title);
    Refade(*canvasGroup, 1, 0.1F);
    characterSkillCanvasGroup->alpha = 1;
    // The banner stays opaque for 2 seconds and then fades, on its own group, so the dial's group
    // keeps its alpha.
    Refade(*characterSkillCanvasGroup, 0, 0.3F).SetDelay(2);
    animationPlayer->Play(openInfoClip);
}

void CharacterSkillInfoWidget::OnPhysicsStep() {
    const SpecialSkillBase* skill = RechargingSkill();
    if (!skill || Game::Current()->dayNightManager->IsDay) return;
    // RechargeTimer counts up. With a duration of 10 and a timer of 4, the text shows 7 and the
    // image is filled to 0.4.
    timerText->Format("{}", Helper::RoundToDecimals(skill->RechargeDuration - skill->RechargeTimer + 1, 1));
    progressImage->fillAmount = skill->RechargeTimer / skill->RechargeDuration;
}

}  // namespace game
