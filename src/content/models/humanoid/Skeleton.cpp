/*
 * Turns a set of body lengths into joint positions and into a tree of bone objects. LocalRest
 * gives each joint relative to its parent; Rest adds these up for modelling, and BuildSkeleton
 * applies them to the objects, so mesh and bones agree as long as both use the same proportions.
 */
#include "content/models/humanoid/Skeleton.h"

namespace game::content {

Vec3 Proportions::LocalRest(Bone bone) const {
    switch (bone) {
        case Bone::Hips: return {0, HipHeight(), 0};
        case Bone::Spine: return {0, waist, 0};
        case Bone::Chest: return {0, belly, 0};
        case Bone::Head: return {0, chest, 0};
        case Bone::LeftUpperArm: return {-shoulderWidth, chest - shoulderDrop, 0};
        case Bone::RightUpperArm: return {shoulderWidth, chest - shoulderDrop, 0};
        case Bone::LeftForearm:
        case Bone::RightForearm: return {0, -upperArm, 0};
        case Bone::LeftHand:
        case Bone::RightHand: return {0, -forearm, 0};
        case Bone::LeftThigh: return {-hipWidth, 0, 0};
        case Bone::RightThigh: return {hipWidth, 0, 0};
        case Bone::LeftShin:
        case Bone::RightShin: return {0, -thigh, 0};
        case Bone::LeftFoot:
        case Bone::RightFoot: return {0, -shin, 0};
    }
    return kZero;
}

Vec3 Proportions::Rest(Bone bone) const {
    // Plain addition is enough because no bone is rotated at rest. By default the right hand comes
    // to x = 0.27 and y = 0.66 + 0.12 + 0.17 + 0.23 - 0.27 - 0.25 = 0.66.
    return LocalRest(bone) + (bone == Bone::Hips ? kZero : Rest(ParentOf(bone)));
}

Proportions Proportions::Scaled(float factor) const {
    Proportions scaled = *this;
    // Lists each length by hand: a new field in Proportions must be added here, or it keeps its
    // old size when a body is scaled.
    for (float* length :
         {&scaled.ankle, &scaled.shin, &scaled.thigh, &scaled.hipWidth, &scaled.waist, &scaled.belly, &scaled.chest,
          &scaled.shoulderDrop, &scaled.shoulderWidth, &scaled.upperArm, &scaled.forearm, &scaled.palm}) {
        *length *= factor;
    }
    return scaled;
}

GameObject& Skeleton::AddGrip(Side side, std::string name) const {
    GameObject& grip = (*this)[HandOf(side)].AddChild(std::move(name));
    // The fist's middle is a palm's length down the hand's -y, and the rotation turns the grip's
    // +z to that same direction.
    grip.SetLocalPose({0, -proportions.palm, 0}, GripRotation());
    return grip;
}

Skeleton BuildSkeleton(GameObject& model, const Proportions& proportions) {
    Skeleton skeleton{proportions};
    for (size_t i = 0; i < kBoneCount; ++i) {
        const auto bone = Bone(i);
        // A parent must come before its children in the enum, since its pointer is still null
        // until its own turn in this loop.
        GameObject& parent = bone == Bone::Hips ? model : skeleton[ParentOf(bone)];
        skeleton.bones[i] = &parent.AddChild(std::string(BoneName(bone)));
        skeleton.bones[i]->SetLocalPosition(proportions.LocalRest(bone));
    }
    return skeleton;
}

}  // namespace game::content
