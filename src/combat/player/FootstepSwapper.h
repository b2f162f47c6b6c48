#pragma once

#include "app/frame/GameObjectPool.h"
#include "app/Prelude.h"
#include "app/data/NamedEnum.h"

namespace game {

/// Each name is a parameter of the footstep sound.
NAMED_ENUM(SurfaceFootstep, Grass, Leaves, Mud, Sand, Gravel, WaterPuddle, WaterDeep, Snow, Blood, TileFloor, WoodFloor, Stone, Undefined)

/// Footstep sounds and frost footprints. It sits beside the character's AnimationEventsListener.
class FootstepSwapper : public Component {
public:
    /// The island is made of meshes, with no painted terrain to read a surface from.
    static SurfaceFootstep GetCurrentSurface() { return SurfaceFootstep::Undefined; }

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
