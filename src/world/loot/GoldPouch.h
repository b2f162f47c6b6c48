#pragma once

#include "app/GameObjectPool.h"
#include "app/Prelude.h"

namespace game {

class EnemyBehaviour;

/// Rides on an enemy and bursts into coins when it dies.
class GoldPouch : public Component, public IPoolable {
public:
    void Setup(EnemyBehaviour& enemy);

    void OnLateFrame() override;

private:
    void Burst();

    Ref<EnemyBehaviour> enemyBehaviour;
};

}  // namespace game
