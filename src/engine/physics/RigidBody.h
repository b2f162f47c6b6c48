#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

struct SimulatedBody;

enum class Constraints : uint8_t { None = 0, FreezePosition = 1, FreezeRotation = 2, FreezeAll = 3 };

/// Hands its object to the simulation, in the shape of the first solid collider on that same object. It falls on
/// scenery and on other simulated bodies, as the layer matrix allows, and is shown smoothly between steps.
/// Moving its transform teleports it. While kinematic it costs nothing, pushes nothing and follows its transform.
///
/// A body that is animated until it is knocked down is set up like this:
///  - each limb bone has one collider and a RigidBody with `limb` set, kinematic at first, and all but the hips a
///    RagdollJoint. The limbs' colliders exist, for triggers and queries too, only while they are not kinematic;
///  - one capsule on a child of the root, on the limbs' layer, takes the hits while the body is upright. Its owner
///    disables it on going limp and enables it on standing up.
class RigidBody : public Component {
public:
    explicit RigidBody(float bodyMass = 1, bool startKinematic = false);
    ~RigidBody() override;

    float mass;
    /// The share of speed lost in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05F;
    float friction = 0.6F;
    float bounciness = 0;
    bool useGravity = true;
    /// Sweeps fast moves, so that they cannot pass through the ground.
    bool continuous = false;
    bool limb = false;
    Constraints constraints = Constraints::None;

    bool IsKinematic() const { return kinematic; }
    /// A change brings the body to rest.
    void SetKinematic(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 value);
    /// Pushes for the next step only. A kinematic body ignores this and the three above and below.
    void AddForce(Vec3 push);
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;
    void Refresh(bool present);

    bool kinematic;
    bool pushed = false;  // the rules changed its motion since the last step
    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;
    Vec3 force = kZero;
    std::unique_ptr<SimulatedBody> simulated;
};

}  // namespace engine
