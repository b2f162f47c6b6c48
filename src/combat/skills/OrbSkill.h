#pragma once

#include "combat/skills/SpecialSkillBase.h"

namespace game {

class EnemyBehaviour;

/// Orbs that circle the character, from the fifth night on.
class RotatingCharacterOrbSpecialSkill : public SpecialSkillBase {
public:
    RotatingCharacterOrbSpecialSkill() : SpecialSkillBase(0) {}

    float rotationSpeed = 0;  // degrees a second
    /// Carries the orbs. It must be the skill's own object, since nothing else wakes that.
    GameObject* origin = nullptr;

    void OnFrame() override;

private:
    void OnDusk() override;
    void OnDawn() override;
};

/// A trigger that afflicts each living enemy it touches, while the character lives.
class DamageOrb : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    virtual void Afflict(EnemyBehaviour& enemy) = 0;
};

class FireDamageOrb : public DamageOrb {
    void Afflict(EnemyBehaviour& enemy) override;
};

class FrostDamageOrb : public DamageOrb {
    void Afflict(EnemyBehaviour& enemy) override;
};

}  // namespace game
