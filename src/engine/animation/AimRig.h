#pragma once

#include <deque>

#include "engine/core/Core.h"

namespace engine {

/// Turns a bone so that one of its axes points at a target.
struct AimConstraint {
    GameObject* bone = nullptr;
    Ref<GameObject> target;
    /// In the bone's own space.
    Vec3 axis = kForward;
    float weight = 1;
    /// Euler angles in the bone's own space, added after aiming.
    Vec3 offset = kZero;
    /// The least and most degrees that aiming may turn. A range that runs backwards is empty: only the offset is left.
    Vec2 limits{-180, 180};
};

/// Bends a limb of two bones so that its end takes a target's place and rotation, as far as it can reach.
struct ReachConstraint {
    /// The hand; its parent and grandparent are the bones that bend.
    GameObject* end = nullptr;
    Ref<GameObject> target;
    /// Where the middle joint should point, in the rig's space.
    Vec3 bendTowards{0, -1, 0};
    /// The point of the end bone, in its own space, that meets the target: the middle of a fist.
    Vec3 tip = kZero;
    float weight = 1;
};

/// Corrects the animated pose every frame: first the aims in order, then the reaches. The bones must be ones that
/// an animator poses every frame.
class AimRig : public Component {
public:
    /// Multiplies every constraint's own weight.
    float weight = 0;
    std::deque<AimConstraint> aims;
    std::deque<ReachConstraint> reaches;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animations;
    void Apply() const;
};

/// Where the middle joint of a limb must be for its end to come as near to `goal` as it can.
Vec3 SolveJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendTowards);

}  // namespace engine
