#pragma once

#include <vector>

#include "app/frame/GameObjectPool.h"

namespace game {

class EnemyBehaviour;

/// The thrower's slow shot, which bends towards the player.
class EnemyProjectileBehaviour : public Component, public IPoolable {
public:
    GameObject* particleSystemObject = nullptr;
    /// Enabled exactly while it flies.
    Collider* mainCollider = nullptr;
    float bulletSpeed = 5;

    /// Call once it is placed and aimed.
    void Setup(EnemyBehaviour& thrower);

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void HitEnemy(EnemyBehaviour& enemy);
    void ShowImpact() const;
    void End();

    std::vector<const EnemyBehaviour*> hitEnemies;  // only ever compared
    float activeTimer = 0;
};

}  // namespace game
