#pragma once

#include "content/models/humanoid/Skeleton.h"

namespace engine {
class RigidBody;
}

namespace game::content {

/// Gives a resting skeleton eleven jointed limbs, which stay out of physics until it goes limp. Returns the chest.
RigidBody& AddRagdoll(const Skeleton& skeleton);

}  // namespace game::content
