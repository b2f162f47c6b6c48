#pragma once

#include "app/GameObjectPool.h"
#include "app/Prelude.h"

// Pooled effects of the nodes and the campfire. Each goes back to its pool when its particles end.
namespace game {

class WoodResourceImpactVFX : public Component, public IPoolable {};
class WoodResourceDestroyedVFX : public Component, public IPoolable {};
class BirdsFlyVFX : public Component, public IPoolable {};
class Stump_Disappear_VFX : public Component, public IPoolable {};
class StoneResourceImpactVFX : public Component, public IPoolable {};
class StoneResourceDestroyedVFX : public Component, public IPoolable {};
class ScrapResourceHit_VFX : public Component, public IPoolable {};
class ScrapResourceDestroyedVFX : public Component, public IPoolable {};
class ResourceEnterFireVFX : public Component, public IPoolable {};

/// Needles that fall from a struck tree until it is felled.
class PineLeafesFallingVFX : public Component, public IPoolable {
public:
    void StopEmmition() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    float emissionRate = 0;  // as authored, for the next use
};

}  // namespace game
