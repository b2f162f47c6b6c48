// The kinds that fight at arm's length. A swing's motion ends when its controller drops the upper-body layer;
// the still stretch after it is the pause between two swings.
#include "content/clips/enemies/EnemyClips.h"
#include "content/models/enemies/EnemyMeshes.h"

namespace game::content {
namespace {
/// The body bobs twice in a cycle and is lowest just after each foot lands.
Vec3 Bob(float phase, float crouch, float bounce) { return {0, -crouch - bounce * Wave(phase * 2 + 0.05F), 0}; }
}  // namespace

// Every pose here grows from rest, which carries this kind's proportions, so a change to those
// reaches the runs and the attack alike. The three runs build on rest and set both arms
// themselves; the attack builds on ready and returns to it.
EnemyMoves ShamblerMoves() {
    const Pose rest(ProportionsOf(EnemyKind::shambler));
    const Pose ready = rest.Hips({0, -0.05F, 0})
                           .Torso(18)
                           .Head(-26, 0, 9)
                           .Arm(kLeftSide, {.forward = 92, .out = 8, .elbow = 12, .wrist = -30})
                           .Arm(kRightSide, {.forward = 78, .out = 10, .elbow = 22, .wrist = -40})
                           .Planted(0.05F, 0.07F);

    // A planted foot travels the stride while it is grounded, so these three numbers fix a ground
    // speed: 0.62 / (0.44 * 0.62 s), about 2.3 units a second. Changing one alone changes the
    // speed at which the feet hold their grip.
    const RunClip grasping = Run(0.62F, {.stride = 0.62F, .lift = 0.16F, .grounded = 0.44F}, [&](float phase) {
        const float swing = Wave(phase + 0.25F);
        // Runs twice a cycle like the bob but 0.2 of a bob behind it, so chest, head and wrists
        // flop after the body has dropped.
        const float flop = Wave(phase * 2 - 0.15F);
        // Chest and hips turn by opposite signs of the same swing. The arms trade reach too: at a
        // swing of 1 the left is at 92 and the right at 108, at -1 they are at 112 and 88.
        return rest.Hips(Bob(phase, 0.08F, 0.03F), 4, 8 * swing, 4 * Wave(phase))
            .Torso(18 + 3 * flop, -16 * swing, -8 * Wave(phase))
            .Head(-30 + 5 * flop, 6 * swing, 10 * Wave(phase - 0.15F))
            .Arm(kLeftSide, {.forward = 102 - 10 * swing, .out = 7, .elbow = 10, .wrist = -25 - 16 * flop})
            .Arm(kRightSide, {.forward = 98 + 10 * swing, .out = 7, .elbow = 14, .wrist = -25 - 16 * flop});
    });
    // The limp comes from one lurch a cycle where the other runs bob twice: at a lurch of 1 the
    // hips are 0.155 down and shifted to one side, at -1 only 0.065 down and shifted to the other.
    // The turns of chest and head are constant, which keeps the body crooked.
    const RunClip limping = Run(0.7F, {.stride = 0.66F, .lift = 0.11F, .grounded = 0.46F}, [&](float phase) {
        const float lurch = Wave(phase + 0.05F);
        return rest.Hips({-0.04F * lurch, -0.11F - 0.045F * lurch, 0}, 6, -12, -7 * lurch)
            .Torso(16 + 9 * lurch, -10, -14)
            .Head(-28 + 7 * Wave(phase - 0.1F), 20, 26)
            .Arm(kLeftSide, {.forward = 24 + 26 * Wave(phase - 0.3F), .out = 22, .elbow = 8})
            .Arm(kRightSide, {.forward = 112 + 12 * lurch, .out = 16, .elbow = 10, .wrist = -28});
    });
    // The arms swing far against each other: at a swing of 1 the left is at 14 and the right at
    // 110.
    const RunClip flailing =
        Run(0.56F, {.stride = 0.6F, .lift = 0.22F, .grounded = 0.4F, .spread = 0.04F}, [&](float phase) {
            const float swing = Wave(phase + 0.25F);
            return rest.Hips(Bob(phase, 0.1F, 0.04F), 12, 10 * swing)
                .Torso(22, -28 * swing)
                .Head(-42 + 5 * Wave(phase * 2 - 0.2F), 14 * swing, -8)
                .Arm(kLeftSide, {.forward = 62 - 48 * swing, .out = 30, .elbow = 50, .wrist = -30})
                .Arm(kRightSide, {.forward = 62 + 48 * swing, .out = 30, .elbow = 50, .wrist = -30});
        });

    const Pose reared = ready.Torso(-24, 12).Head(-12).Arms({.forward = 158, .out = 26, .elbow = 45, .wrist = 10});
    const Pose slashed = ready.Torso(46, -10).Head(-30).Arms({.forward = 98, .out = -6, .elbow = 6, .wrist = -25});
    const Pose spent = ready.Torso(52, -14).Head(-16).Arms({.forward = 55, .out = -10, .elbow = 14, .wrist = -45});
    // The strike takes 0.11 s, and OnAttack is raised at 0.38, just before the slash is complete
    // at 0.39, so moving that key means moving the event as well. The two equal ready keys at 0.61
    // and 1 hold the body still for 0.39 s.
    AnimationClip swing = PoseClip("Attack", {{0, ready},
                                              {0.28F, reared, Flow::EaseOut},
                                              {0.39F, slashed, Flow::EaseIn},
                                              {0.46F, spent, Flow::EaseOut},
                                              {0.61F, ready, Flow::EaseInOut},
                                              {1, ready, Flow::Linear}})
                              .Raise(0.38F, "OnAttack");
    return {ready, {grasping, limping, flailing}, {}, {std::move(swing)}};
}

EnemyMoves HealerMoves() {
    const Pose rest(ProportionsOf(EnemyKind::healer));
    // The runs below repeat these angles with a swinging forward value instead of using the
    // constant, so a new grip has to be entered in both places.
    constexpr ArmAngles kHoldingStaff{.forward = 30, .out = 4, .elbow = 66, .twist = -42};
    const Pose ready = rest.Hips({0, -0.02F, 0})
                           .Torso(8)
                           .Head(-16)
                           .Arm(kRightSide, kHoldingStaff)
                           .Arm(kLeftSide, {.forward = 35, .out = 22, .elbow = 65})
                           .Planted();

    // Blessing goes from 0 to 1 and lifts the free left arm: at a swing of 0 its forward angle
    // goes from 30 to 100 and its elbow from 55 to 30. The inner lambda holds blessing by
    // reference, so it is valid only while this call lasts.
    const auto glide = [&](float blessing) {
        return Run(0.48F, {.stride = 0.46F, .lift = 0.08F, .grounded = 0.46F}, [&](float phase) {
            const float swing = Wave(phase + 0.25F);
            return ready.Hips(Bob(phase, 0.05F, 0.018F), 5, 12 * swing, 4 * Wave(phase))
                .Torso(7, -16 * swing, -6 * Wave(phase))
                .Head(-20, 4 * swing, 4 * Wave(phase - 0.15F))
                .Arm(kRightSide, {.forward = 34 + 6 * swing, .out = 4, .elbow = 66, .twist = -42})
                .Arm(kLeftSide, {.forward = 30 + 70 * blessing - 10 * swing, .out = 28, .elbow = 55 - 25 * blessing});
        });
    };

    const Pose raised = ready.Torso(-18, 28).Head(-6, -20).Arm(kRightSide, {.forward = 125, .out = 25, .elbow = 40});
    const Pose struck = ready.Torso(32, -22).Head(-28, 16).Arm(kRightSide, {.forward = 72, .out = 14, .wrist = -38});
    // Keeps the beats of the shambler's attack up to 0.61, but the still end lasts 0.49 s, which
    // slows the rhythm.
    AnimationClip swing = PoseClip("Attack", {{0, ready},
                                              {0.28F, raised, Flow::EaseOut},
                                              {0.39F, struck, Flow::EaseIn},
                                              {0.46F, Bent(struck, {10, -8, 0}), Flow::EaseOut},
                                              {0.61F, ready, Flow::EaseInOut},
                                              {1.1F, ready, Flow::Linear}})
                              .Raise(0.38F, "OnAttack");
    return {ready, {glide(0), glide(1)}, {}, {std::move(swing)}};
}

EnemyMoves ThrowerMoves() {
    const Pose rest(ProportionsOf(EnemyKind::thrower));
    const Pose ready = rest.Hips({0, -0.05F, 0})
                           .Torso(10)
                           .Head(-18)
                           .Arm(kLeftSide, {.forward = 30, .out = 18, .elbow = 70, .twist = 45})
                           .Arm(kRightSide, {.forward = 8, .out = 26, .elbow = 75})
                           .Planted(0.07F, 0.08F);

    // Roll tilts the hips one way and the head the other by the same amount. The left arm is not
    // set here, so it stays as in ready while the right one swings.
    const auto march = [&](float roll) {
        return Run(0.66F, {.stride = 0.6F, .lift = 0.17F, .grounded = 0.46F, .spread = 0.03F}, [&](float phase) {
            const float swing = Wave(phase + 0.25F);
            return ready.Hips(Bob(phase, 0.08F, 0.035F), 3, 9 * swing, -roll * Wave(phase))
                .Torso(11, -20 * swing)
                .Head(-20 + 3 * Wave(phase * 2 - 0.15F), 10 * swing, roll * Wave(phase))
                .Arm(kRightSide, {.forward = 10 + 26 * swing, .out = 26, .elbow = 70});
        });
    };

    const Pose drawn = ready.Torso(-8, 50).Head(-8, -38).Arm(kRightSide, {.forward = -25, .out = 65, .elbow = 95});
    const Pose hooked = ready.Torso(26, -38).Head(-24, 28).Arm(kRightSide, {.forward = 105, .out = 25, .elbow = 14});
    // The draw takes longer than in the two attacks above, so the hit comes at 0.52, just ahead of
    // the hooked key. The pause runs from 0.9 to 1.25.
    AnimationClip swing = PoseClip("Attack", {{0, ready},
                                              {0.4F, drawn, Flow::EaseOut},
                                              {0.53F, hooked, Flow::EaseIn},
                                              {0.65F, Bent(hooked, {8, -18, 0}), Flow::EaseOut},
                                              {0.9F, ready, Flow::EaseInOut},
                                              {1.25F, ready, Flow::Linear}})
                              .Raise(0.52F, "OnAttack");

    const Pose cocked = ready.Torso(-26, 42, 10)
                            .Head(6, -36)
                            .Arm(kRightSide, {.forward = 165, .out = 35, .elbow = 75})
                            .Arm(kLeftSide, {.forward = 85, .out = 25, .elbow = 20});
    const Pose loosed = ready.Torso(28, -30)
                            .Head(-30, 24)
                            .Arm(kRightSide, {.forward = 125, .out = 16, .elbow = 6})
                            .Arm(kLeftSide, {.forward = -15, .out = 30, .elbow = 60});
    // The arm is set after Bent, so its angles are the ones given here.
    const Pose followed = Bent(loosed, {16, -12, 0}).Arm(kRightSide, {.forward = 55, .out = -8, .elbow = 20});
    // Ends as soon as ready is reached at 0.76, without the still stretch of the swings. The event
    // comes 0.01 s before the arm is fully out.
    AnimationClip hurl = PoseClip("Throw", {{0, ready},
                                            {0.36F, cocked, Flow::EaseOut},
                                            {0.47F, loosed, Flow::EaseIn},
                                            {0.57F, followed, Flow::EaseOut},
                                            {0.76F, ready, Flow::EaseInOut}})
                             .Raise(0.46F, "OnThrowAttack");
    return {ready, {march(3), march(8)}, {}, {std::move(swing), std::move(hurl)}};
}

}  // namespace game::content
