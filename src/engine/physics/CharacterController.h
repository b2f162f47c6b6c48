#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule, feet at its object's origin, that walks where it is told and slides along whatever blocks
/// its layer. Triggers and rays notice it. Its transform may be set freely.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.4F, float height = 1.8F)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {
        scenery = false;
    }

    /// Anything lower is walked onto.
    float stepHeight = 0.15F;

    /// Moves at once for this frame's game time, and falls. The height of `walkVelocity` is ignored.
    /// Does nothing while disabled.
    void SimpleMove(Vec3 walkVelocity);
    /// Whether a walk in a straight line from where it stands to there would meet nothing that holds it.
    bool CanWalkStraightTo(Vec3 feet) const;
    bool IsGrounded() const { return grounded; }
    /// What the last move really came to.
    Vec3 Velocity() const { return velocity; }

private:
    /// Calls `hold` with each shape that the body at `feet` sinks into, the point of its spine nearest to it and the
    /// way out from there. Reads `feet` afresh for each, as `hold` may move it.
    template <class Hold>
    void ForEachHold(const Vec3& feet, Hold hold) const;
    Vec3 PushedClear(Vec3 feet) const;
    float HeightAfterFall(Vec3 feet, float seconds);

    Vec3 velocity = kZero;
    float fallSpeed = 0;
    bool grounded = false;
};

}  // namespace engine
