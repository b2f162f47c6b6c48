#pragma once

#include "app/Prelude.h"

namespace game {
class GameObjectPool;
}  // namespace game

namespace game::content {

/// The effects of harvesting, the campfire, chests, coins and pickups.
void AddWorldEffects(GameObjectPool& vfxPool);
/// An inactive child that plays once when the tile is bought.
GameObject& AddUnlockEffect(GameObject& tile);

}  // namespace game::content
