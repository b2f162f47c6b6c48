#pragma once

#include <string>
#include <vector>

#include "content/clips/Pose.h"
#include "engine/animation/AnimatorController.h"

namespace game::content {

struct PoseKey {
    float time = 0;  // seconds
    Pose pose;
    Flow flow = Flow::Smooth;
};

/// Plays through the poses once, and ends at the last:
///
///     PoseClip("Attack", {{0, ready}, {0.3F, raised, Flow::EaseOut}, {0.4F, struck, Flow::EaseIn}, {0.8F, ready}})
///         .Raise(0.38F, "OnAttack")
AnimationClip PoseClip(std::string name, const std::vector<PoseKey>& keys);
/// Loops: after the last pose it comes back to the first, at `seconds`.
AnimationClip PoseLoop(std::string name, float seconds, std::vector<PoseKey> keys);
/// A loop drawn from a function of the phase, 0 to 1: for breathing, swaying and gaits.
AnimationClip CycleLoop(std::string name, float seconds, const Function<Pose(float phase)>& poseAt, int samples = 16);

/// A sine of one period over the phase.
inline float Wave(float phase) { return std::sin(phase * 2 * kPi); }

/// How the feet travel in a walk or a run.
struct Gait {
    Vec3 direction = kForward;
    float stride = 0.7F;    // how far a foot slides back while it is down; speed = stride / (grounded * seconds)
    float lift = 0.2F;      // how high it comes forward
    float grounded = 0.4F;  // the part of the cycle that a foot is down: above 0.5 is a walk
    float spread = 0;
};
/// The pose with its legs at that phase of the gait. The left foot lands at 0 and the right at 0.5.
Pose Stepping(const Pose& body, const Gait& gait, float phase);

/// The layer mask of everything above the hips.
std::vector<std::string> UpperBodyMask();

}  // namespace game::content
