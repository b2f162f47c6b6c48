/*
 * Declares two skills that wait in OnFrame for their turn and then deal damage within their own
 * kRadius.
 */
#pragma once

#include "combat/skills/SpecialSkillBase.h"

// The skills that strike everything round the character.
namespace game {

class ArrowRainCharacterSkill : public SpecialSkillBase {
public:
    static constexpr float kRadius = 5;
    // Seconds between showing the effect and picking the targets.
    static constexpr float kFallTime = 0.35F;

    ArrowRainCharacterSkill() : SpecialSkillBase(5) {}

    GameObject* damageEffect = nullptr;

    void OnFrame() override;

private:
    void OnDusk() override;
    void OnDawn() override;
    // It suspends between hits and resets RechargeTimer at its end, after the last arrow.
    Routine Rain();
};

class LightRadiationSpecialSkill : public SpecialSkillBase {
public:
    static constexpr float kRadius = 3.5F;
    static constexpr float kSpreadTime = 0.2F;

    LightRadiationSpecialSkill() : SpecialSkillBase(2) {}

    GameObject* damageEffect = nullptr;

    void OnFrame() override;

private:
    void Burn() const;
};

}  // namespace game
