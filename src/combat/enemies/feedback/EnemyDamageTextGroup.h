#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "combat/enemies/EnemyLife.h"

namespace game {

class DamageFloatingInfo;

/// The floating numbers of one enemy. It rides above the enemy until the last has faded.
class EnemyDamageTextGroup : public Component, public IPoolable {
public:
    std::vector<DamageFloatingInfo*> damageFloatingInfos;

    void Setup(DamageType damageType, int amount, EnemyBehaviour* target);
    /// Lets go of the enemy; the numbers finish where they are.
    void OnEnemyDie();

    void OnFrame() override;

private:
    EnemyLife enemy;
};

}  // namespace game
