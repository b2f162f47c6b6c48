#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

// Pooled effects of guns and bullets. Each goes back to its pool when its particles end.
namespace game {

class BulletBounceVFX : public PooledEffect {};
class BulletImpactGroundVFX : public PooledEffect {};
class MysticProjectileFirstHitVFX : public PooledEffect {};

class MuzzleFlashVFX : public PooledEffect {
public:
    void Setup(const GameObject& target) const { gameObject->SetPose(target.Position(), target.Rotation()); }
};
class PistolMuzzleFlashVFX : public MuzzleFlashVFX {};
class ShotgunMuzzleFlashVFX : public MuzzleFlashVFX {};
class CrossbowMuzzleFlashVFX : public MuzzleFlashVFX {};

}  // namespace game
