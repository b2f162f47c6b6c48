#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// The bones of the one humanoid skeleton, parents first.
enum class Bone : uint8_t {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};
inline constexpr size_t kBoneCount = 16;

/// The name of the bone's object.
constexpr std::string_view BoneName(Bone bone) {
    constexpr std::array<std::string_view, kBoneCount> names{
        "Hips",     "Spine",         "Chest",        "Head",      "LeftUpperArm", "LeftForearm",
        "LeftHand", "RightUpperArm", "RightForearm", "RightHand", "LeftThigh",    "LeftShin",
        "LeftFoot", "RightThigh",    "RightShin",    "RightFoot"};
    return names[size_t(bone)];
}

/// The hips are their own parent.
constexpr Bone ParentOf(Bone bone) {
    switch (bone) {
        case Bone::Hips:
        case Bone::LeftThigh:
        case Bone::RightThigh: return Bone::Hips;
        case Bone::LeftUpperArm:
        case Bone::RightUpperArm: return Bone::Chest;
        default: return Bone(uint8_t(bone) - 1);
    }
}

}  // namespace engine
