#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// Pooled effects of the nodes and the campfire. Each goes back to its pool when its particles end.
namespace game {

class WoodResourceImpactVFX : public PooledEffect {};
class WoodResourceDestroyedVFX : public PooledEffect {};
class BirdsFlyVFX : public PooledEffect {};
class Stump_Disappear_VFX : public PooledEffect {};
class StoneResourceImpactVFX : public PooledEffect {};
class StoneResourceDestroyedVFX : public PooledEffect {};
class ScrapResourceHit_VFX : public PooledEffect {};
class ScrapResourceDestroyedVFX : public PooledEffect {};
class ResourceEnterFireVFX : public PooledEffect {};

/// Needles that fall from a struck tree until it is felled.
class PineLeafesFallingVFX : public PooledEffect {
public:
    void StopEmmition() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    ParticleSystem* leaves = nullptr;
    float emissionRate = 0;  // as authored, for the next use
};

}  // namespace game
