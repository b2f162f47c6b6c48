/*
 * Builds postures out of local bone rotations and a hips offset, with each change made on a copy.
 * The angle calls write rotations directly, while the placing calls solve a limb of two bones from
 * where its root stands in the model's space. A solved limb is stored as plain local rotations
 * too, so moving the hips afterwards carries the hand or foot away from its goal. Places and
 * rotations in the model's space are found by climbing from a bone to the hips.
 */
#include "content/clips/Pose.h"

#include "engine/animation/AimRig.h"

namespace game::content {
namespace {
Quat Pitch(float degrees) { return AngleAxis(degrees, kRight); }
Quat Roll(float degrees) { return AngleAxis(degrees, kForward); }
Quat Trunk(float lean, float turn, float tilt) { return Euler(lean, turn, -tilt); }

/// A hanging limb twisted about itself, lifted sideways, and then swung forwards.
Quat Limb(Side side, float forward, float out, float turnOut) {
    // The factors act from right to left. The side's sign flips the roll and the yaw but not the
    // pitch, so equal angles give mirrored limbs.
    return Pitch(-forward) * Roll(out * float(side)) * Yaw(turnOut * float(side));
}

/// The rotation of a bone that runs `along` and hinges about its own x.
Quat Hinged(Vec3 along, Vec3 hinge) { return LookRotation(Cross(hinge, -along), -along); }

// Relies on the enum's order: three bones to a limb, left before right, starting at LeftUpperArm.
// Offset 4 falls in limb 1, a right one, and maps back to offset 1; bones before the arms map to
// themselves.
Bone Opposite(Bone bone) {
    constexpr int kLimbBones = 3;
    if (bone < Bone::LeftUpperArm) return bone;
    const bool left = (int(bone) - int(Bone::LeftUpperArm)) / kLimbBones % 2 == 0;
    return Bone(int(bone) + (left ? kLimbBones : -kLimbBones));
}
}  // namespace

Pose::Pose(const Proportions& bodyProportions) : proportions(bodyProportions) { rotations.fill(kNoRotation); }

Pose Pose::With(Bone bone, Quat localRotation) const {
    Pose pose = *this;
    pose.rotations[size_t(bone)] = localRotation;
    return pose;
}

Pose Pose::Hips(Vec3 offset, float lean, float turn, float tilt) const {
    Pose pose = With(Bone::Hips, Trunk(lean, turn, tilt));
    pose.hipsOffset = offset;
    return pose;
}

Pose Pose::Torso(float lean, float turn, float tilt) const {
    // Both halves turn about one axis, so together they make the whole rotation; halving the three
    // angles would not quite do so when several are set.
    const Quat half = Slerp(kNoRotation, Trunk(lean, turn, tilt), 0.5F);
    return With(Bone::Spine, half).With(Bone::Chest, half);
}

Pose Pose::Head(float nod, float turn, float tilt) const { return With(Bone::Head, Trunk(nod, turn, tilt)); }

Pose Pose::Arm(Side side, ArmAngles angles) const {
    return With(UpperArmOf(side), Limb(side, angles.forward, angles.out, -angles.twist))
        .With(ForearmOf(side), Pitch(-angles.elbow))
        .With(HandOf(side), Pitch(-angles.wrist));
}

Pose Pose::Leg(Side side, LegAngles angles) const {
    return With(ThighOf(side), Limb(side, angles.forward, angles.out, angles.twist))
        .With(ShinOf(side), Pitch(angles.knee))
        .With(FootOf(side), Pitch(angles.toe));
}

Pose Pose::Reach(Side side, Vec3 grip, Quat held) const {
    const Vec3 elbowTowards = RotationOf(Bone::Chest) * Vec3{0.8F * float(side), -1, -0.35F};
    // The wrist, not the fist, is what gets solved, so the goal is set back from the grip by the
    // palm's length. Undoing the grip's rotation here leaves the held thing with exactly `held`.
    return Bend(HandOf(side), grip - held * kForward * proportions.palm, held * Inverse(GripRotation()), elbowTowards,
                -1);
}

Pose Pose::Foot(Side side, Vec3 sole, float toe, float turn) const {
    const Quat foot = Euler(toe, turn, 0);
    // A tipped foot stands on its toe, which lifts the ankle.
    const float height = proportions.ankle * (1 + std::sin(std::max(toe, 0.F) * kToRadians));
    const Vec3 kneeTowards = Yaw(turn) * kForward + RotationOf(Bone::Hips) * Vec3{0, 0.3F, 0.3F};
    return Bend(FootOf(side), sole + kUp * height, foot, kneeTowards, 1);
}

Pose Pose::Planted(float spread, float stagger) const {
    constexpr float kSplay = 10;
    const float x = proportions.hipWidth + spread;
    return Foot(kLeftSide, {-x, 0, stagger}, 0, -kSplay).Foot(kRightSide, {x, 0, -stagger}, 0, kSplay);
}

Pose Pose::Bend(Bone end, Vec3 goal, Quat endRotation, Vec3 jointTowards, float hingeSign) const {
    const Bone lower = ParentOf(end);
    const Bone upper = ParentOf(lower);
    const Vec3 root = PositionOf(upper);
    const Vec3 joint =
        SolveJoint(root, goal, Length(proportions.LocalRest(lower)), Length(proportions.LocalRest(end)), jointTowards);
    // The hinge is square to the plane in which the limb bends, so `jointTowards` must not run
    // along the line from root to goal. The sign is -1 for elbows and 1 for knees, which fold the
    // other way.
    const Vec3 hinge = Normalized(Cross(jointTowards, goal - root)) * hingeSign;
    const Quat upperRotation = Hinged(Direction(root, joint), hinge);
    const Quat lowerRotation = Hinged(Direction(joint, goal), hinge);
    // The solved rotations are in the model's space, so each is multiplied by the inverse of its
    // parent's to become local.
    return With(upper, Inverse(RotationOf(ParentOf(upper))) * upperRotation)
        .With(lower, Inverse(upperRotation) * lowerRotation)
        .With(end, Inverse(lowerRotation) * endRotation);
}

Pose Pose::Mirrored() const {
    Pose pose = *this;
    pose.hipsOffset.x = -hipsOffset.x;
    for (size_t i = 0; i < kBoneCount; ++i) {
        const Quat other = rotations[size_t(Opposite(Bone(i)))];
        // Mirroring across the x axis keeps the pitch and reverses yaw and roll. The source is
        // this pose, not the copy, so no bone is read after being overwritten.
        pose.rotations[i] = {other.w, other.x, -other.y, -other.z};
    }
    return pose;
}

Pose Pose::Towards(const Pose& other, float fraction) const {
    Pose pose = *this;
    pose.hipsOffset = Lerp(hipsOffset, other.hipsOffset, fraction);
    for (size_t i = 0; i < kBoneCount; ++i) pose.rotations[i] = Slerp(rotations[i], other.rotations[i], fraction);
    return pose;
}

Vec3 Pose::PositionOf(Bone bone) const {
    if (bone == Bone::Hips) return proportions.LocalRest(bone) + hipsOffset;
    return PositionOf(ParentOf(bone)) + RotationOf(ParentOf(bone)) * proportions.LocalRest(bone);
}

Quat Pose::RotationOf(Bone bone) const {
    const Quat local = rotations[size_t(bone)];
    return bone == Bone::Hips ? local : RotationOf(ParentOf(bone)) * local;
}

}  // namespace game::content
