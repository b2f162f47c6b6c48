#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

// Pooled effects of chests, coins and pickups. Each goes back to its pool when its particles end.
namespace game {

class ChestDestroyedVFX : public PooledEffect {};
class CoinsPickedVFX : public PooledEffect {};
class HealthDropPickedVFX : public PooledEffect {};
class DamageDropPickedVFX : public PooledEffect {};
class GoldShineVFX : public PooledEffect {};

}  // namespace game
