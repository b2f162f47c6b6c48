/*
 * Ties a skill to the day cycle and meters its use: dusk empties the timer and wakes the object,
 * and dawn puts it to sleep. Derived skills poll TurnHasCome or Recharge each frame and must zero
 * the timer themselves after firing.
 */
#include "combat/skills/SpecialSkillBase.h"

#include "combat/RunAccess.h"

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
    // A full timer gives false, and so does a duration of 0.
    if (!Game::Current() || run::IsDay() || RechargeTimer >= RechargeDuration) return false;
    RechargeTimer = std::min(RechargeTimer + Time::Delta(), RechargeDuration);
    return RechargeTimer >= RechargeDuration;
}

bool SpecialSkillBase::TurnHasCome() { return Recharge() && run::Player().Alive(); }

void SpecialSkillBase::HoverOverPlayer(float height) const {
    if (Game::Current()) gameObject->SetPosition(run::Player().Position() + kUp * height);
}

}  // namespace game
