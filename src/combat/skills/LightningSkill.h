#pragma once

#include <vector>

#include "app/frame/GameObjectPool.h"
#include "combat/skills/SpecialSkillBase.h"

namespace game {

class DamageAreaProjector;

/// Calls down up to five bolts on open ground round the character.
class LightningStrikeCharacterSpecialSkill : public SpecialSkillBase {
public:
    LightningStrikeCharacterSpecialSkill() : SpecialSkillBase(5) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine Strike();

    /// Offsets from the character.
    std::vector<Vec3> spawnPoints;
};

/// The place where a bolt is about to fall.
class LigtningProjectile : public Component, public IPoolable {
public:
    float range = 1.6F;

    void OnEnable() override;

private:
    Routine Gather();

    Ref<DamageAreaProjector> damageAreaProjector;
};

class LightningExplosionVFX : public PooledEffect {};

}  // namespace game
