/*
 * Records how ragdoll limbs are joined and pulls bodies with springs. Cone and Hinge only store
 * their values, which Dynamics turns into a Bullet constraint when the limb enters its world. A
 * spring works without a constraint: at each physics step it adds a force to its own body, or
 * breaks if that force is too great.
 */
#include "engine/physics/Joints.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void RagdollJoint::Cone(RigidBody& parentLimb, Vec3 boneAxis, float swing, float twist) {
    hinge = false;
    Connect(parentLimb, boneAxis, {swing, twist});
}

void RagdollJoint::Hinge(RigidBody& parentLimb, Vec3 hingeAxis, float lowest, float highest) {
    hinge = true;
    Connect(parentLimb, hingeAxis, {lowest, highest});
}

void RagdollJoint::Connect(RigidBody& parentLimb, Vec3 jointAxis, Vec2 angles) {
    parent = &parentLimb;
    axis = Normalized(jointAxis);
    limits = angles;
    restRotation = Inverse(parentLimb.gameObject->Rotation()) * gameObject->Rotation();
}

void SpringJoint::OnPhysicsStep() {
    auto* body = gameObject->Get<RigidBody>();
    if (!body || body->IsKinematic() || !connectedBody) return;
    const Vec3 toAnchor = connectedBody->gameObject->TransformPoint(connectedAnchor) - Position();
    const float distance = Length(toAnchor);
    // With distances 1 to 3, a distance of 5 gives 2, 0.5 gives -0.5 and 2 gives 0. The inner
    // maximum keeps the range valid when maxDistance is below minDistance.
    const float stretch = distance - std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
    if (stretch == 0) return;

    // The force that the spring will have at the end of the step, which cannot overshoot.
    constexpr float kStep = Time::kPhysicsStep;
    const Vec3 direction = Normalized(toAnchor);
    const float parting = -Dot(body->Velocity(), direction);
    const float resistance = spring * kStep + damper;
    // The force slows the parting speed by pull * kStep / mass within the step. Putting that speed
    // into spring and damper and solving for the force gives this divisor.
    const float pull = (spring * stretch + resistance * parting) / (1 + resistance * kStep / body->mass);
    if (std::abs(pull) > breakForce) return Break();
    // The damper may weaken the spring but not turn it round, so a pull against the stretch is
    // dropped.
    if (pull * stretch > 0) body->AddForce(direction * pull);
}

void SpringJoint::Break() {
    SetEnabled(false);
    Destroy(*this);
    const auto& components = gameObject->Components();
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): a handler may add one
        if (components[i]->Running()) components[i]->OnJointBreak();
    }
}

}  // namespace engine
