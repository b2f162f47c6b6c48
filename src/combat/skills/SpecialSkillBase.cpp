#include "combat/skills/SpecialSkillBase.h"

#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/SkillRules.h"
#include "world/daynight/DayNightManager.h"

namespace game {

void SpecialSkillBase::OnCreate() {
    Scene::Ready(this, [this] {
        DayNightManager& cycle = *Game::Current()->dayNightManager;
        cycle.OnDayToNightTransitionStarted.Subscribe(this, &SpecialSkillBase::OnDusk);
        cycle.OnNightToDayTransitionStarted.Subscribe(this, &SpecialSkillBase::OnDawn);
    });
}

void SpecialSkillBase::OnDusk() {
    RechargeTimer = 0;
    gameObject->SetActive(true);
}

void SpecialSkillBase::OnDawn() { Deactivate(); }

bool SpecialSkillBase::Recharge() {
    if (!Game::Current() || skills::IsDay() || RechargeTimer >= RechargeDuration) return false;
    RechargeTimer = std::min(RechargeTimer + Time::Delta(), RechargeDuration);
    return RechargeTimer >= RechargeDuration;
}

bool SpecialSkillBase::TurnHasCome() { return Recharge() && skills::Player().Alive(); }

void SpecialSkillBase::HoverOverPlayer(float height) const {
    if (Game::Current()) gameObject->SetPosition(skills::Player().Position() + kUp * height);
}

}  // namespace game
