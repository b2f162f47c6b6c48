#pragma once

#include "content/models/humanoid/Skeleton.h"

namespace game::content {

/// Degrees. Both sides use the same signs.
struct ArmAngles {
    float forward = 0;  // 90 points straight ahead, 180 straight up
    float out = 0;      // away from the body
    float elbow = 0;
    float twist = 0;  // positive swings a bent forearm in across the body
    float wrist = 0;  // positive lifts the hand the way the elbow bends
};

struct LegAngles {
    float forward = 0;
    float out = 0;
    float knee = 0;
    float toe = 0;    // positive points the toe down
    float twist = 0;  // positive turns the foot out
};

/// One posture of the humanoid skeleton, in degrees. It starts as the rest pose; each call returns a changed copy:
///
///     const Pose crouch = Pose().Hips({0, -0.2F, 0}).Torso(25).Arms({.forward = 40, .elbow = 60}).Planted();
///
/// Everywhere, `lean` and `nod` are forwards, `turn` is to the body's right and `tilt` is towards its right.
class [[nodiscard]] Pose {
public:
    /// The proportions matter only to Reach, Foot and Planted.
    explicit Pose(const Proportions& bodyProportions = {});

    /// Moves and turns the whole body: lean 90 lies on the belly, -90 on the back.
    Pose Hips(Vec3 offset, float lean = 0, float turn = 0, float tilt = 0) const;
    /// Shared between the spine and the chest.
    Pose Torso(float lean, float turn = 0, float tilt = 0) const;
    Pose Head(float nod, float turn = 0, float tilt = 0) const;
    Pose Arm(Side side, ArmAngles angles) const;
    Pose Arms(ArmAngles angles) const { return Arm(kLeftSide, angles).Arm(kRightSide, angles); }
    Pose Leg(Side side, LegAngles angles) const;
    Pose Legs(LegAngles angles) const { return Leg(kLeftSide, angles).Leg(kRightSide, angles); }
    Pose With(Bone bone, Quat localRotation) const;

    // These bend a limb to meet a place in the model's space, so call them after Hips and Torso.
    /// Puts the middle of the fist at `grip`; what it holds (see Skeleton::AddGrip) gets the rotation `held`.
    Pose Reach(Side side, Vec3 grip, Quat held) const;
    /// Puts the sole at `sole`, level unless `toe` tips it down.
    Pose Foot(Side side, Vec3 sole, float toe = 0, float turn = 0) const;
    /// Both soles on the ground, `spread` wider than the hips, the left one `stagger` ahead and the right as far
    /// behind.
    Pose Planted(float spread = 0.03F, float stagger = 0) const;

    /// Left for right: the second half of a stride.
    Pose Mirrored() const;
    Pose Towards(const Pose& other, float fraction) const;

    /// In the model's space.
    Vec3 PositionOf(Bone bone) const;
    Quat RotationOf(Bone bone) const;

    Proportions proportions;
    Vec3 hipsOffset = kZero;
    std::array<Quat, kBoneCount> rotations;

private:
    Pose Bend(Bone end, Vec3 goal, Quat endRotation, Vec3 jointTowards, float hingeSign) const;
};

}  // namespace game::content
