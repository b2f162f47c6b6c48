#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

// Pooled effects with no rules of their own. Each returns to the effect pool when its particles end.
namespace game {

class BloodSplashVFX : public PooledEffect {};
class EnemyBloodPool_VFX : public PooledEffect {};
class EnemyMeleeDeathVFX : public PooledEffect {};
class EnemyDeathSpikeAreaVFX : public PooledEffect {};
class EnemyExplosionVFX : public PooledEffect {};
class EnemyProjectileImpactVFX : public PooledEffect {};
class MoveSpeedDebuffExplosionVFX : public PooledEffect {};

}  // namespace game
