/*
 * Makes the clips that kinds of enemies share, by bending a kind's ready pose or posing its
 * proportions afresh, so one recipe fits bodies of different sizes. Ending at the ready pose lets
 * an action hand over to standing without a jump. The two ways of getting up bring their own
 * opening poses and then go through the same squat and stagger. A run joins a function for the
 * body with the legs of a gait.
 */
#include "content/clips/enemies/EnemyClips.h"

namespace game::content {
namespace {
constexpr float kLyingHeight = 0.19F;  // of the hips

Pose Turned(const Pose& pose, Bone bone, Vec3 degrees) {
    // Multiplying on the right adds the turn in the bone's own frame, on top of the rotation it
    // has; With alone would replace it.
    return pose.With(bone, pose.rotations[size_t(bone)] * Euler(degrees));
}

/// The rest pose with the hips at that height, that far forward, and leaning.
Pose HipsAt(const Pose& ready, float height, float forward, float lean) {
    // Starts from a fresh pose, so the limbs of `ready` do not carry over, just its proportions.
    return Pose(ready.proportions).Hips({0, height - ready.proportions.HipHeight(), forward}, lean);
}

/// The end of both ways of getting up: out of a squat, a stagger, and ready again.
AnimationClip Rise(std::string name, const Pose& ready, std::vector<PoseKey> keys) {
    // Read before keys are added, since the times below count from the caller's last key. From the
    // belly that is 0.6 s, so the clip ends at 1.32 s; the list must not be empty.
    const float start = keys.back().time;
    const Pose squat =
        HipsAt(ready, 0.38F, -0.08F, 35).Torso(30).Head(-15).Arms({.forward = 55, .out = 20, .elbow = 25});
    const Pose stagger = Bent(ready, {-26, 10, 8}, {-14, 0, -12}).Arms({.forward = 20, .out = 40, .elbow = 30});
    keys.push_back({start + 0.25F, squat.Planted(0.08F, 0.06F)});
    keys.push_back({start + 0.52F, stagger, Flow::EaseOut});
    keys.push_back({start + 0.72F, ready, Flow::EaseInOut});
    return PoseClip(std::move(name), keys);
}
}  // namespace

Pose Bent(const Pose& pose, Vec3 torso, Vec3 head) {
    // Spine and chest take half of the turn each. The legs are untouched, so planted feet stay
    // planted.
    return Turned(Turned(Turned(pose, Bone::Spine, torso / 2.F), Bone::Chest, torso / 2.F), Bone::Head, head);
}

RunClip Run(float seconds, const Gait& gait, const Function<Pose(float)>& bodyAt) {
    // The legs are added after the body, as they are solved from its hips. The speed is the stride
    // over the time a foot is down: 0.54 / (0.42 * 0.46) is about 2.8.
    return {CycleLoop(
                "Run", seconds, [&](float phase) { return Stepping(bodyAt(phase), gait, phase); }, 12),
            gait.stride / (gait.grounded * seconds)};
}

AnimationClip StandClip(const Pose& ready) {
    const auto sway = [&](float phase) {
        // The lean runs at twice the phase, giving two breaths of 1.1 s to each sway, and the head
        // trails slightly behind the torso.
        return Bent(ready, {4 * Wave(phase * 2), 5 * Wave(phase), 3 * Wave(phase)},
                    {-3 * Wave(phase * 2 - 0.2F), 0, 7 * Wave(phase - 0.15F)});
    };
    return CycleLoop("Stand", 2.2F, sway, 8);
}

AnimationClip FlinchClip(const Pose& ready, float side) {
    // The side reverses the turn and the tilt but not the backward lean, so 0 knocks the body
    // straight back.
    Pose struck = Bent(ready, {-34, 30 * side, -8 * side}, {-24, 14 * side, 0});
    for (const Side arm : kBothSides) struck = Turned(struck, UpperArmOf(arm), {-10, 0, 32 * float(arm)});
    return PoseClip("Flinch", {{0, ready},
                               {0.06F, struck, Flow::EaseOut},
                               {0.2F, Bent(ready, {7, -5 * side, 0}, {10, 0, 0}), Flow::EaseInOut},
                               {0.27F, ready}});
}

AnimationClip StandUpFromBellyClip(const Pose& ready) {
    const Pose flat =
        HipsAt(ready, kLyingHeight, -0.2F, 90).Head(-15, 40).Arms({.out = 70, .elbow = 20}).Legs({.out = 8, .toe = 60});
    // Derived from the flat pose, so the hips and legs lie still while the hands are drawn in.
    const Pose braced = flat.Head(-25).Arms({.forward = -20, .out = 45, .elbow = 110});
    const Pose pushed = HipsAt(ready, 0.24F, -0.2F, 70)
                            .Torso(-18)
                            .Head(-15)
                            .Arms({.forward = 65, .out = 18, .elbow = 12})
                            .Legs({.forward = 0, .out = 8, .knee = 25, .toe = 50});
    // One leg comes forward before the other, so the legs are set apart by angles; the soles are
    // first planted in the squat that Rise adds.
    const Pose kneeling = HipsAt(ready, 0.38F, -0.2F, 62)
                              .Torso(12)
                              .Head(5)
                              .Arms({.forward = 80, .out = 14, .elbow = 10})
                              .Leg(kLeftSide, {.forward = 130, .out = 14, .knee = 105, .toe = -25})
                              .Leg(kRightSide, {.forward = 60, .out = 6, .knee = 95, .toe = 30});
    return Rise(kStandUpBelly, ready,
                {{0, flat}, {0.16F, braced, Flow::EaseOut}, {0.36F, pushed, Flow::EaseInOut}, {0.6F, kneeling}});
}

AnimationClip StandUpFromBackClip(const Pose& ready) {
    const Pose flat = HipsAt(ready, kLyingHeight, -0.25F, -90).Head(12, -30).Arms({.out = 45}).Legs({.out = 12});
    const Pose reaching = flat.Torso(12).Head(25).Arms({.forward = 95, .out = 8}).Legs({.forward = 28, .out = 10});
    const Pose sitting = HipsAt(ready, 0.15F, -0.25F, -12)
                             .Torso(22)
                             .Head(12)
                             .Arms({.forward = 100, .out = 8, .wrist = -30})
                             .Legs({.forward = 78, .out = 14, .knee = 6});
    // Planted stands last because it needs the final hips. The left foot is 0.06 ahead, as in the
    // squat that follows, so the feet hardly shift between the two.
    const Pose tucked = HipsAt(ready, 0.19F, -0.25F, 5)
                            .Torso(35)
                            .Arm(kLeftSide, {.forward = 105, .elbow = 20})
                            .Arm(kRightSide, {.forward = 5, .out = 30})
                            .Planted(0.1F, 0.06F);
    return Rise(kStandUpBack, ready,
                {{0, flat}, {0.18F, reaching, Flow::EaseOut}, {0.42F, sitting, Flow::EaseInOut}, {0.62F, tucked}});
}

}  // namespace game::content
