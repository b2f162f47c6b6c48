#pragma once

#include "app/GameObjectPool.h"
#include "app/Prelude.h"

// Pooled effects of chests, coins and pickups. Each goes back to its pool when its particles end.
namespace game {

class ChestDestroyedVFX : public Component, public IPoolable {};
class CoinsPickedVFX : public Component, public IPoolable {};
class HealthDropPickedVFX : public Component, public IPoolable {};
class DamageDropPickedVFX : public Component, public IPoolable {};
class GoldShineVFX : public Component, public IPoolable {};

}  // namespace game
