#pragma once

#include <array>

#include "app/Prelude.h"
#include "engine/animation/Humanoid.h"

namespace game::content {

/// As a number, the sign of x on that side.
enum Side { kLeftSide = -1, kRightSide = 1 };
inline constexpr std::array kBothSides{kLeftSide, kRightSide};

constexpr Bone UpperArmOf(Side side) { return side == kLeftSide ? Bone::LeftUpperArm : Bone::RightUpperArm; }
constexpr Bone ForearmOf(Side side) { return side == kLeftSide ? Bone::LeftForearm : Bone::RightForearm; }
constexpr Bone HandOf(Side side) { return side == kLeftSide ? Bone::LeftHand : Bone::RightHand; }
constexpr Bone ThighOf(Side side) { return side == kLeftSide ? Bone::LeftThigh : Bone::RightThigh; }
constexpr Bone ShinOf(Side side) { return side == kLeftSide ? Bone::LeftShin : Bone::RightShin; }
constexpr Bone FootOf(Side side) { return side == kLeftSide ? Bone::LeftFoot : Bone::RightFoot; }

/// The lengths of a skeleton; the defaults are the characters', about 1.8 tall with the head.
/// At rest it stands on y = 0 facing +z, arms and legs straight down, and no bone is rotated: so a limb runs along
/// its bone's -y, and the trunk along +y.
struct Proportions {
    float ankle = 0.1F;  // height of the ankle joint
    float shin = 0.27F;
    float thigh = 0.29F;
    float hipWidth = 0.125F;  // from the middle to each leg
    float waist = 0.12F;      // hips to spine
    float belly = 0.17F;      // spine to chest
    float chest = 0.31F;      // chest to the base of the head
    float shoulderDrop = 0.08F;
    float shoulderWidth = 0.27F;  // from the middle to each arm
    float upperArm = 0.27F;
    float forearm = 0.25F;
    float palm = 0.08F;  // wrist to the middle of the fist

    float HipHeight() const { return ankle + shin + thigh; }
    /// From the bone's parent; for the hips, from the ground.
    Vec3 LocalRest(Bone bone) const;
    /// From the ground between the feet.
    Vec3 Rest(Bone bone) const;
    Proportions Scaled(float factor) const;
};

/// The bone objects of one body.
struct Skeleton {
    GameObject& operator[](Bone bone) const { return *bones[size_t(bone)]; }
    /// A new child in the middle of that fist, with +z along the arm and +y out of the top of the fist.
    GameObject& AddGrip(Side side, std::string name) const;

    Proportions proportions;
    std::array<GameObject*, kBoneCount> bones{};
};

/// The rotation of a grip within its hand.
inline Quat GripRotation() { return Euler(90, 0, 0); }

/// Builds the bones under `model`, in the rest pose.
Skeleton BuildSkeleton(GameObject& model, const Proportions& proportions = {});

}  // namespace game::content
