#pragma once

#include <limits>

#include "engine/core/Component.h"

namespace engine {

class RigidBody;

/// Ties the limb on its object, at that object's origin, to the limb above it. It holds while both are simulated.
/// Set it up while the skeleton is in its rest pose: limits count from there. Axes are the bone's own; angles are
/// degrees.
class RagdollJoint : public Component {
public:
    /// A shoulder, hip, waist or neck: swings in a cone round `boneAxis` and twists about it.
    void Cone(RigidBody& parentLimb, Vec3 boneAxis, float swing, float twist);
    /// An elbow or knee: turns from the rest pose by AngleAxis(lowest..highest, hingeAxis).
    void Hinge(RigidBody& parentLimb, Vec3 hingeAxis, float lowest, float highest);

private:
    friend class Dynamics;
    void Connect(RigidBody& parentLimb, Vec3 jointAxis, Vec2 angles);

    RigidBody* parent = nullptr;
    bool hinge = false;
    Vec3 axis = kUp;
    Vec2 limits{0, 0};
    Quat restRotation = kNoRotation;  // of this limb, seen from the parent
};

/// Keeps the body on its object between two distances from a point on another body, which it does not pull back.
/// Stable at any stiffness. On breaking it calls OnJointBreak on its object's components and destroys itself.
class SpringJoint : public Component {
public:
    Ref<RigidBody> connectedBody;
    /// In the connected body's own space.
    Vec3 connectedAnchor = kZero;
    float spring = 10;
    float damper = 0.2F;
    float minDistance = 0;
    float maxDistance = 0;
    float breakForce = std::numeric_limits<float>::infinity();

    void OnPhysicsStep() override;

private:
    void Break();
};

}  // namespace engine
