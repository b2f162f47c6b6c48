#pragma once

#include "app/Prelude.h"

namespace game {
class GameObjectPool;
class GunProjectile;
}  // namespace game

namespace game::content {

/// Gives the projectile its trigger child, a swept ball, and returns that child.
GameObject& AddProjectileTrigger(GameObject& root, GunProjectile& projectile, float radius);

/// The guns' bullets and bolts, and the bullet circle's.
void AddGunProjectiles(GameObjectPool& bulletPool);

}  // namespace game::content
