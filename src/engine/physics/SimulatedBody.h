#pragma once

#include <optional>

#include "engine/physics/BulletShape.h"

namespace engine {

class Collider;
class RagdollJoint;

/// A RigidBody's half in Bullet. It is made at the first use and kept for the next.
struct SimulatedBody {
    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    Collider* collider = nullptr;
    RagdollJoint* ragdollJoint = nullptr;
    BulletShape shape;
    Vec3 extents = kZero;  // that the shape was built with
    std::optional<btRigidBody> body;
    std::variant<std::monostate, btHingeConstraint, btConeTwistConstraint> jointStorage;

    int depth = 0;  // in the hierarchy
    bool listed = false;
    bool inWorld = false;
    bool settled = false;  // asleep, and its object is where it lies

    Pose objectFromBody;  // Bullet's body sits at the middle of the collider
    Pose before;          // of the object, at the last two steps
    Pose after;
    Pose shown;
    uint32_t shownMoveCount = 0;
};

}  // namespace engine
