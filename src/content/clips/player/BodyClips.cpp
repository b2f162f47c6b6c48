// Getting up, standing, running and falling.
#include "content/clips/player/PlayerClips.h"

namespace game::content::player_clips {
namespace {
constexpr float kGrounded = 0.28F;
constexpr float kStride = 0.6F;
// While grounded, a foot has to move back by one stride at running speed, so the cycle lasts 0.6 /
// (0.28 * 4), about 0.54 s. Each foot is down for less than half of that, which leaves a leap
// between two steps.
constexpr float kStrideSeconds = kStride / (kGrounded * kRunSpeed);

/// 0 as each foot bears the weight, 1 at the top of each leap.
float Leap(float phase) { return 0.5F - 0.5F * std::cos((phase - kGrounded / 2) * 4 * kPi); }

// The events come half a cycle apart, at about 0.01 s and 0.28 s for a cycle of 0.54 s. Taking
// shares of the length keeps them in step when the stride constants change.
AnimationClip WithFootsteps(AnimationClip clip) {
    clip.Raise(clip.length * 0.02F, "OnFootstep").Raise(clip.length * 0.52F, "OnFootstep");
    return clip;
}

// All zeros give the plain stance, which StandUp ends on and Die starts from, so changing a
// constant here shifts those clips too. Planted comes last, after the hips have been moved.
Pose Breathing(float breath, float shift, float glance) {
    return Pose()
        .Hips({shift * 0.02F, -0.025F + breath * 0.01F, 0}, 0, 0, -shift * 2)
        .Torso(2 - breath * 2.5F, glance * 8, shift * 3.5F)
        .Head(-7 + breath * 1.5F, glance * 24, -shift * 2)
        .Arms({.forward = 2 + breath * 2, .out = 15 + breath * 2.5F, .elbow = 24, .twist = 15})
        .Planted(0.04F, 0.03F);
}
}  // namespace

Pose Standing() { return Breathing(0, 0, 0); }

AnimationClip Idle() {
    // The glance is 0 at its first and last key, so the 7 s loop closes without a jerk. The head
    // looks to one side from about 2.3 s to 3.4 s and to the other from about 4.1 s to 5.2 s.
    // Breath and shift run three cycles and one, whole numbers for the same reason.
    const Curve glance{{0.25F, 0}, {0.33F, 1}, {0.48F, 0.9F}, {0.58F, -0.9F}, {0.74F, -1}, {0.84F, 0}};
    return CycleLoop(
        "Idle", 7, [&](float phase) { return Breathing(Wave(phase * 3), Wave(phase), glance.Evaluate(phase)); }, 36);
}

AnimationClip StandUp() {
    // The sitting poses and the leap give the legs by angle, as the feet do not stand under the
    // body; the crouch and the landing plant them instead.
    const Pose dozing = Pose()
                            .Hips({0, -0.56F, -0.16F}, -14)
                            .Torso(30, 0, 5)
                            .Head(20, 0, 12)
                            .Arms({.forward = 38, .out = 10, .elbow = 30, .twist = 25})
                            .Legs({.forward = 80, .out = 14, .knee = 10, .toe = 5, .twist = 20});
    const Pose startled = dozing.Hips({0, -0.53F, -0.18F}, -24)
                              .Torso(4)
                              .Head(-6)
                              .Arms({.forward = -35, .out = 28, .elbow = 10})
                              .Legs({.forward = 98, .out = 14, .knee = 45, .twist = 12});
    const Pose crouched = Pose()
                              .Hips({0, -0.34F, -0.12F}, 24)
                              .Torso(26)
                              .Head(-28)
                              .Arms({.forward = -30, .out = 25, .elbow = 25})
                              .Planted(0.07F);
    const Pose airborne = Pose()
                              .Hips({0, 0.24F, 0}, -3)
                              .Torso(-12)
                              .Head(-14)
                              .Arms({.forward = 25, .out = 135, .elbow = 20})
                              .Legs({.forward = 6, .out = 12, .knee = 25, .toe = 35});
    const Pose landed = Pose()
                            .Hips({0, -0.17F, -0.03F}, 10)
                            .Torso(14)
                            .Head(-8)
                            .Arms({.forward = 20, .out = 42, .elbow = 45})
                            .Planted(0.05F, 0.02F);
    // The leap rises from 0.85 to 1.12, slowing towards the top, and speeds up on its way down to
    // 1.33, as a jump does. The last key is the standing pose, from which the idle takes over.
    return PoseClip("StandUp", {{0, dozing},
                                {0.2F, dozing.Head(27, 0, 14)},
                                {0.36F, startled, Flow::Overshoot},
                                {0.52F, startled.Head(-6, 28)},
                                {0.85F, crouched},
                                {1.12F, airborne, Flow::EaseOut},
                                {1.33F, landed, Flow::EaseIn},
                                {1.65F, Standing(), Flow::Overshoot}});
}

AnimationClip Run() {
    return WithFootsteps(CycleLoop(
        "Run", kStrideSeconds,
        [](float phase) {
            const float swing = Wave(phase + 0.3F);  // 1 with the left foot and the right arm ahead
            // This is 0 at phases 0.14 and 0.64, the middle of each foot's time on the ground, and
            // 1 at 0.39 and 0.89, so the hips rise from -0.085 to 0 twice a cycle.
            const float leap = Leap(phase);
            const Pose body =
                Pose()
                    .Hips({0, -0.085F + leap * 0.085F, 0.03F}, 6, swing * 7)
                    .Torso(9 - leap * 4, -swing * 20, swing * 2)
                    .Head(-13 - Leap(phase - 0.08F) * 4, swing * 11)
                    .Arm(kRightSide, {.forward = swing * 52, .out = 20, .elbow = 78 + swing * 18, .twist = 12})
                    .Arm(kLeftSide, {.forward = -swing * 52, .out = 20, .elbow = 78 - swing * 18, .twist = 12});
            // The stride and grounded share have to be the ones that kStrideSeconds was worked out
            // from; others would make the feet slide at kRunSpeed.
            return Stepping(body, {.stride = kStride, .lift = 0.27F, .grounded = kGrounded}, phase);
        },
        20));
}

// The direction is taken to be of unit length, since its x weights stride and spread directly. The
// still clip lasts as long as the moving ones it is blended with.
AnimationClip Strafe(Vec3 direction) {
    if (IsZero(direction)) {
        return PoseLoop("Ready", kStrideSeconds, {{0, Standing().Hips({0, -0.06F, 0}).Planted(0.07F, 0.11F)}});
    }
    // Sideways the steps are shorter and wider apart, or the legs would cross.
    const float across = std::abs(direction.x);
    // Straight ahead gives 0.552, sideways 0.46, and a diagonal, where across squared is 0.5,
    // gives 0.506. Sideways the foot is then grounded for about 0.215 of the cycle, and 0.46 /
    // (0.215 * 0.54 s) is still about 4 units a second.
    const float stride = Lerp(kStride * 0.92F, 0.46F, across * across);
    // A shorter step leaves the ground sooner, so that the planted foot keeps pace with it.
    const Gait gait{direction, stride, 0.19F, kGrounded * stride / kStride, across * 0.08F};
    return WithFootsteps(CycleLoop(
        "Strafe", kStrideSeconds,
        [&](float phase) {
            const Vec3 bob{0, -0.1F + Leap(phase) * 0.055F, 0};
            return Stepping(Standing().Hips(bob, direction.z * 3, 0, direction.x * 4), gait, phase);
        },
        20));
}

AnimationClip Die() {
    const Pose struck = Pose()
                            .Hips({0, -0.02F, -0.12F}, -12, 10)
                            .Torso(-24)
                            .Head(-22)
                            .Arms({.forward = 60, .out = 50, .elbow = 30})
                            .Planted(0.04F, 0.06F);
    const Pose reeling = Pose()
                             .Hips({0, -0.14F, -0.1F}, 8, -14, 6)
                             .Torso(22, 0, -10)
                             .Head(16, 0, -16)
                             .Arm(kRightSide, {.forward = 35, .elbow = 110, .twist = 65})
                             .Arm(kLeftSide, {.forward = 20, .out = 25, .elbow = 12})
                             .Planted(0.06F, 0.06F);
    const Pose lying = Pose()
                           .Hips({0, -0.48F, -0.45F}, -86)
                           .Torso(4)
                           .Head(6, 28)
                           .Arm(kRightSide, {.forward = -14, .out = 100, .elbow = 12})
                           .Arm(kLeftSide, {.forward = -14, .out = 65, .elbow = 8})
                           .Legs({.forward = -4, .out = 16, .knee = 8, .toe = 20, .twist = 30});
    const Pose bouncing = lying.Hips({0, -0.38F, -0.47F}, -100)
                              .Torso(18)
                              .Head(18)
                              .Arms({.forward = 45, .out = 60, .elbow = 25})
                              .Legs({.forward = 42, .out = 14, .knee = 25});
    // The body hits the ground at 0.82, bounces 0.1 units up by 0.97 and is down again at 1.18.
    // The last key is the plain lying pose, in which the clip ends.
    return PoseClip("Death", {{0, Standing()},
                              {0.12F, struck, Flow::EaseOut},
                              {0.45F, reeling},
                              {0.82F, lying.Head(12).Legs({.forward = 20, .out = 10, .knee = 15}), Flow::EaseIn},
                              {0.97F, bouncing, Flow::EaseOut},
                              {1.18F, lying.Head(6, 10), Flow::EaseIn},
                              {1.5F, lying}});
}

}  // namespace game::content::player_clips
