/*
 * Turns lists of timed poses into animation clips and supplies the leg motion of gaits. The
 * builders all end in one function that writes an offset track for the hips and a rotation track
 * for each bone. A cycle is first sampled into poses and closed with a copy of its first pose, so
 * the loop meets itself without a jump.
 */
#include "content/clips/ClipKit.h"

namespace game::content {
namespace {
AnimationClip MakeClip(std::string name, const std::vector<PoseKey>& keys, Wrap wrap) {
    // The last key sets the length of the clip, so the list must not be empty and the latest key
    // must stand last.
    AnimationClip clip(std::move(name), keys.back().time, wrap);
    AnimationClip::VectorKeys offsets;
    for (const PoseKey& key : keys) offsets.push_back({key.time, key.pose.hipsOffset, key.flow});
    clip.Offset(std::string(BoneName(Bone::Hips)), offsets);

    std::vector<Key<Quat>> rotations;
    for (size_t bone = 0; bone < kBoneCount; ++bone) {
        rotations.clear();
        for (const PoseKey& key : keys) rotations.push_back({key.time, key.pose.rotations[bone], key.flow});
        clip.Orientation(std::string(BoneName(Bone(bone))), rotations);
    }
    return clip;
}
}  // namespace

AnimationClip PoseClip(std::string name, const std::vector<PoseKey>& keys) {
    return MakeClip(std::move(name), keys, Wrap::Once);
}

AnimationClip PoseLoop(std::string name, float seconds, std::vector<PoseKey> keys) {
    PoseKey closing = keys.front();
    closing.time = seconds;
    keys.push_back(closing);
    return MakeClip(std::move(name), keys, Wrap::Loop);
}

AnimationClip CycleLoop(std::string name, float seconds, const Function<Pose(float phase)>& poseAt, int samples) {
    std::vector<PoseKey> keys;
    for (int i = 0; i < samples; ++i) {
        // The phase stops short of 1: with 16 samples the last is 15/16, because PoseLoop adds the
        // closing key.
        const float phase = float(i) / float(samples);
        keys.push_back({seconds * phase, poseAt(phase)});
    }
    return PoseLoop(std::move(name), seconds, std::move(keys));
}

Pose Stepping(const Pose& body, const Gait& gait, float phase) {
    constexpr float kPushOffToe = 55;  // degrees
    Pose pose = body;
    for (const Side side : kBothSides) {
        const float shifted = phase + (side == kLeftSide ? 0 : 0.5F);
        const float own = shifted - std::floor(shifted);
        const float swing = Clamp01((own - gait.grounded) / (1 - gait.grounded));
        // On the ground the foot slides evenly from 0.5 to -0.5 of a stride, and a cosine brings
        // it back. With grounded at 0.4, a phase of 0.2 gives 0, and 0.7 is mid-swing at full
        // lift.
        const float travel = own < gait.grounded ? 0.5F - own / gait.grounded : -0.5F * std::cos(swing * kPi);
        const float arc = std::sin(swing * kPi);
        const Vec3 sole = kRight * (float(side) * (pose.proportions.hipWidth + gait.spread)) +
                          gait.direction * (travel * gait.stride) + kUp * (arc * gait.lift);
        const float toe = kPushOffToe * Clamp01(-travel * 2) * Clamp01(gait.direction.z) * Clamp01(gait.lift * 5);
        pose = pose.Foot(side, sole, toe);
    }
    return pose;
}

std::vector<std::string> UpperBodyMask() {
    std::vector<std::string> names;
    for (auto bone = size_t(Bone::Spine); bone <= size_t(Bone::RightHand); ++bone) {
        names.emplace_back(BoneName(Bone(bone)));
    }
    return names;
}

}  // namespace game::content
