#pragma once

#include <vector>

#include "app/frame/GameObjectPool.h"
#include "combat/skills/SpecialSkillBase.h"

namespace game {

class EnemyBehaviour;

class BoomerangCharacterSpecialSkill : public SpecialSkillBase {
public:
    BoomerangCharacterSpecialSkill() : SpecialSkillBase(6) {}

    void OnFrame() override;

private:
    void OnDawn() override {}
};

/// Flies out towards an enemy and back to the character, hitting whatever it passes.
class BoomerangProjectile : public Component, public IPoolable {
public:
    GameObject* boomerangModel = nullptr;

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    struct HitEnemies {
        float timer;  // seconds until it may be hit again
        Ref<EnemyBehaviour> enemy;
    };

    std::vector<HitEnemies> hitEnemies;
    /// The outward flight is over.
    bool targetReached = false;
};

}  // namespace game
