#pragma once

#include "combat/guns/GunProjectile.h"
#include "combat/skills/SpecialSkillBase.h"

namespace engine {
class Animator;
}

// The skills that fire bullets.
namespace game {

struct GunConfig;

/// Twelve bullets, all round, as fast and far as those of the gun in hand.
class BulletCircleSpecialSkill : public SpecialSkillBase {
public:
    BulletCircleSpecialSkill() : SpecialSkillBase(3) {}

    void OnFrame() override;
};

/// A gun that hovers at the character's shoulder and picks its own targets.
class FloatingGunCharacterSpecialSkill : public SpecialSkillBase {
public:
    FloatingGunCharacterSpecialSkill() : SpecialSkillBase(0.65F) {}

    GameObject* gunHolder = nullptr;
    GameObject* gunModel = nullptr;
    GameObject* bulletSpawnTransform = nullptr;
    /// Only for its sound.
    const GunConfig* gunConfig = nullptr;
    Animator* animator = nullptr;

    void OnFrame() override;

private:
    void OnDusk() override;
    void OnDawn() override;
    void Shoot();
};

/// Stops in the first enemy, and neither burns nor freezes.
class FloatingGunProjectile : public GunProjectile {
public:
    void OnImpactEnemy(EnemyBehaviour& enemy) override;
};

}  // namespace game
