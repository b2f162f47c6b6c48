#pragma once

#include <vector>

#include "app/frame/GameObjectPool.h"
#include "combat/skills/SpecialSkillBase.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EnemyBehaviour;

/// A volley of axes, each at a different enemy.
class ThrowingAxeCharacterSpecialSkill : public SpecialSkillBase {
public:
    ThrowingAxeCharacterSpecialSkill() : SpecialSkillBase(5) {}

    void OnFrame() override;

private:
    void ThrowAxe();

    /// The targets of this volley so far. They are only compared, never used.
    std::vector<EnemyBehaviour*> chosen;
};

class ThrowingAxeProjectile : public Component, public IPoolable {
public:
    GameObject* model = nullptr;
    Collider* collider = nullptr;
    MeshRenderer* meshRenderer = nullptr;

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void HitEnemy(const Collider& body) const;
    /// A routine, so that it ends with this flight and cannot cut the next one short.
    Routine EndLife();

    float activeTimer = 0;  // seconds of flight left
};

}  // namespace game
