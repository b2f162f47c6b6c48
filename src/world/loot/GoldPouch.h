#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace game {

class EnemyBehaviour;

/// Rides on an enemy and bursts into coins when it dies.
class GoldPouch : public Component, public IPoolable {
public:
    void Setup(EnemyBehaviour& enemy);

    /// Hidden while its bearer is, so that it does not float over the covers.
    GameObject* model = nullptr;

    void OnLateFrame() override;

private:
    void Burst();

    Ref<EnemyBehaviour> enemyBehaviour;
};

}  // namespace game
