/*
 * Bends the frame's animated pose towards targets. An enabled rig sits in the roster of
 * Animations, which calls Apply once the animators have had their turn. Apply works through the
 * aims and then the reaches, so a reach starts from wherever the aims have left its limb. Nothing
 * is kept between frames: bones are read in world space and written straight back.
 */
#include "engine/animation/AimRig.h"

#include "engine/animation/Animations.h"

namespace engine {
namespace {
constexpr float kLeastWeight = 0.001F;
constexpr float kFullStretch = 0.999F;  // a limb is never quite straight, so that its joint keeps a side

void Aim(const AimConstraint& aim, float weight) {
    const Quat rotation = aim.bone->Rotation();
    const Vec3 pointing = rotation * aim.axis;
    const Vec3 wanted = aim.target->Position() - aim.bone->Position();
    const Vec3 hinge = Cross(pointing, wanted);
    Quat turn = kNoRotation;
    // The angle between the two is 0 to 180, so limits of 0 and 60 turn a target 90 degrees off by
    // only 60. With the target straight ahead or straight behind, the hinge is zero and gives no
    // axis to turn about.
    if (aim.limits.x <= aim.limits.y && !IsZero(hinge)) {
        turn = AngleAxis(std::clamp(Angle(pointing, wanted), aim.limits.x, aim.limits.y), hinge);
    }
    aim.bone->SetRotation(Slerp(rotation, turn * rotation * Euler(aim.offset), weight));
}

/// Turns the bone so that its child comes to lie towards the point.
void Swing(GameObject& bone, const GameObject& child, Vec3 point) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(glm::normalize(FromToRotation(child.Position() - origin, point - origin) * bone.Rotation()));
}

void Reach(const ReachConstraint& reach, Vec3 bendTowards, float weight) {
    GameObject& end = *reach.end;
    GameObject& lower = *end.Parent();
    GameObject& upper = *lower.Parent();
    const Vec3 root = upper.Position();
    const Vec3 joint = lower.Position();
    const Quat endRotation = Slerp(end.Rotation(), reach.target->Rotation(), weight);
    const Vec3 goal = Lerp(end.Position(), reach.target->Position() - endRotation * reach.tip, weight);
    // The animated bend gives way to the rig's own as the weight grows, so that fading in never snaps the joint.
    const Vec3 bend = Lerp(Direction((root + end.Position()) * 0.5F, joint), bendTowards, weight);

    // Turning the upper bone carries the lower one and the end along, so the second swing must
    // measure from their new places, and the end's own rotation must be set last.
    Swing(upper, lower, SolveJoint(root, goal, Distance(root, joint), Distance(joint, end.Position()), bend));
    Swing(lower, end, goal);
    end.SetRotation(endRotation);
}
}  // namespace

Vec3 SolveJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendTowards) {
    const Vec3 along = Direction(root, goal);
    const float shortest = std::abs(upperLength - lowerLength) + 1e-4F;
    // Bones of 3 and 4 with a goal 5 away put the joint 1.8 along the line and 2.4 aside. The
    // lower bound keeps the division below off 0 when the bones are equal and the goal is at the
    // root.
    const float span = std::max(std::min(Distance(root, goal), (upperLength + lowerLength) * kFullStretch), shortest);
    const float advance = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    const Vec3 aside = Normalized(bendTowards - along * Dot(bendTowards, along));
    return root + along * advance + aside * std::sqrt(std::max(upperLength * upperLength - advance * advance, 0.F));
}

void AimRig::OnEnable() { Use<Animations>().rigs.Join(this); }

void AimRig::OnDisable() { Use<Animations>().rigs.Leave(this); }

void AimRig::Apply() const {
    if (weight < kLeastWeight) return;
    for (const AimConstraint& aim : aims) {
        if (aim.bone && aim.target) Aim(aim, Clamp01(aim.weight * weight));
    }
    for (const ReachConstraint& reach : reaches) {
        if (!reach.end || !reach.target) continue;
        Reach(reach, gameObject->TransformDirection(Normalized(reach.bendTowards)), Clamp01(reach.weight * weight));
    }
}

}  // namespace engine
