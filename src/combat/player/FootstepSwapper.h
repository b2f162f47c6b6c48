#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "combat/player/TerrainSurfaceChecker.h"

namespace game {

/// Footstep sounds and frost footprints. It sits beside the character's AnimationEventsListener.
class FootstepSwapper : public Component {
public:
    /// Sounds each layer of the painted terrain underfoot, if there is one. The answer is always Undefined.
    SurfaceFootstep GetCurrentSurface() const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr float kFrostFootprintInterval = 1.5F;  // seconds of night

    void OnFootstep();
    void TryLeaveFrostFootprint();
    void PlaySurfaceSound() const;

    float frozenFootstepMinInterval = kFrostFootprintInterval;
};

/// A footprint that freezes the first enemy to step on it.
class PlayerFrostFootstepVFX : public Component, public IPoolable {
public:
    void Setup(const GameObject& target) const { gameObject->SetPosition(target.Position()); }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
