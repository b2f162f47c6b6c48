// The kinds that attack an area. Their clips are timed to the rules: the smash lands at 1.3 s, and the fuses
// burn for 1 s and 0.5 s.
#include "content/clips/enemies/EnemyClips.h"
#include "content/models/enemies/EnemyMeshes.h"

namespace game::content {
namespace {

/// Blows up one bone's part of the body in throbs, and keeps the bones beyond it at their size.
void Swell(AnimationClip& clip, Bone bone, Bone beyond, const AnimationClip::FloatKeys& keys) {
    // A bone's scale carries on to its children, so the bone beyond gets the reciprocal: 1.6 is
    // answered by 0.625. The two cancel exactly at the keys, and no key may be 0.
    AnimationClip::FloatKeys inverse = keys;
    for (auto& key : inverse) key.value = 1 / key.value;
    clip.UniformScale(std::string(BoneName(bone)), keys).UniformScale(std::string(BoneName(beyond)), inverse);
}

AnimationClip Smash(const Pose& ready) {
    // Planted comes after Hips because it solves the legs from where the hips are. The feet thus
    // keep their places while the body sinks and sways, and the trunk and arms can be posed
    // afterwards.
    const auto stance = [&](Vec3 hips, float lean) { return ready.Hips(hips, lean).Planted(0.12F, 0.05F); };
    const Pose gathered = stance({0, -0.15F, 0}, 10).Torso(28).Head(-25).Arms({.forward = 10, .out = 38, .elbow = 40});
    const Pose raised =
        stance({0, -0.03F, -0.04F}, -4).Torso(-16).Head(-12).Arms({.forward = 160, .out = 6, .elbow = 22});
    const Pose strained =
        stance({0, -0.02F, -0.09F}, -10).Torso(-26).Head(8).Arms({.forward = 172, .out = -6, .elbow = 50});
    const Pose slammed =
        stance({0, -0.2F, 0.08F}, 26).Torso(36).Head(-42).Arms({.forward = 112, .out = -14, .elbow = 8});
    // The arms hang stretched until 1.16 s and come down within 0.14 s. After the blow only the
    // torso and head change until 1.75 s: a short recoil, a return to the slammed pose and a lift
    // of the head, before the slow way back to ready.
    return PoseClip("SmashAttack", {{0, ready},
                                    {0.28F, gathered, Flow::EaseInOut},
                                    {0.8F, raised, Flow::EaseInOut},
                                    {1.16F, strained, Flow::EaseOut},
                                    {1.3F, slammed, Flow::EaseIn},
                                    {1.38F, Bent(slammed, {-7, 0, 0}, {14, 0, 0}), Flow::EaseOut},
                                    {1.5F, slammed, Flow::EaseIn},
                                    {1.75F, Bent(slammed, kZero, {-12, 0, 0})},
                                    {2.2F, ready, Flow::EaseInOut}});
}

/// Rears up, drops to its knees and falls on its face.
AnimationClip Topple(const Pose& ready) {
    // Hips takes an offset from the rest height, so subtracting that height turns the numbers
    // below into heights above the ground. A body whose hips rest at 0.9 gets -0.57 for the
    // kneeling 0.33, and a taller one kneels just as low.
    const float hips = ready.proportions.HipHeight();
    const Pose reeling = ready.Hips({0, -0.03F, -0.1F}, -8)
                             .Torso(-24, 12)
                             .Head(-25)
                             .Arms({.forward = 30, .out = 60, .elbow = 45})
                             .Planted(0.08F, 0.08F);
    // The legs are set by angles here, since the shins fold back under the body and the soles
    // leave the ground.
    const Pose kneeling = ready.Hips({0, 0.33F - hips, 0.1F}, 4)
                              .Torso(8, -6, 6)
                              .Head(20)
                              .Arms({.forward = 5, .out = 38, .elbow = 25})
                              .Legs({.forward = 5, .out = 10, .knee = 92, .toe = 50});
    // The landing, the bounce and the final rest share one posture and differ only in the height
    // of the hips and the bend of the knees.
    const auto lying = [&](float height, float knee) {
        return ready.Hips({0, height - hips, 0.35F}, 84)
            .Torso(2)
            .Head(-35, 30)
            .Arm(kLeftSide, {.forward = 12, .out = 55, .elbow = 8})
            .Arm(kRightSide, {.forward = -6, .out = 115, .elbow = 12})
            .Legs({.forward = 14, .out = 16, .knee = knee, .toe = 55});
    };
    // Ends lying down instead of at ready, so whatever plays this clip has to hold its last pose.
    return PoseClip("Death", {{0, ready},
                              {0.25F, reeling, Flow::EaseOut},
                              {0.62F, kneeling, Flow::EaseIn},
                              {0.85F, Bent(kneeling, {8, 0, -8}, {10, 0, 0})},
                              {1.2F, lying(0.2F, 50), Flow::EaseIn},
                              {1.32F, lying(0.28F, 75), Flow::EaseOut},
                              {1.5F, lying(0.2F, 16), Flow::EaseIn}});
}

/// The crawler's body on its hands and feet; the hands are at that phase of a stride of that length.
Pose OnAllFours(const Pose& body, float phase, float stride) {
    Pose pose = body;
    for (const Side side : kBothSides) {
        // The left hand is half a cycle off the right. The crawler's feet use the opposite
        // offsets, so the left hand moves together with the right foot.
        const float own = phase + (side == kLeftSide ? 0.5F : 0);
        // The wave is positive in the first half of the cycle, which keeps the hand down, and
        // lifts it in the second. A stride of 0.56 raises the palm by up to 0.25; a stride of 0
        // leaves it still.
        const float lift = std::max(-Wave(own), 0.F) * stride * 0.45F;
        // The added quarter makes the wave start at its peak, so the palm is furthest ahead as it
        // lands and slides back while it is down. With a stride of 0.56 it goes from 0.70 to 0.14.
        const Vec3 palm{0.46F * float(side), 0.1F + lift, 0.42F + stride * 0.5F * Wave(own + 0.25F)};
        pose = pose.Reach(side, palm, Euler(25, 15 * float(side), 0));
    }
    return pose;
}
}  // namespace

EnemyMoves SmasherMoves() {
    const Pose ready = Pose(ProportionsOf(EnemyKind::smasher))
                           .Hips({0, -0.05F, 0}, 4)
                           .Torso(18)
                           .Head(-30)
                           .Arms({.forward = 18, .out = 16, .elbow = 34})
                           .Planted(0.07F);
    // Each foot is down for slightly more than half of the cycle, so both touch the ground for a
    // moment at every change. The speed comes to 0.52 / (0.52 * 0.8) = 1.25.
    const RunClip stomp =
        Run(0.8F, {.stride = 0.52F, .lift = 0.15F, .grounded = 0.52F, .spread = 0.04F}, [&](float phase) {
            // One swing drives hips, trunk and arms against one another. At its peak the hips turn
            // 8 degrees right and the torso 24 left, with the left arm at -4 and the right at 48.
            const float swing = Wave(phase + 0.2F);
            return ready.Hips({-0.05F * Wave(phase), -0.08F - 0.03F * Wave(phase * 2 + 0.05F), 0}, 6, 8 * swing)
                .Torso(18, -24 * swing, -7 * Wave(phase))
                .Head(-32, 14 * swing, 6 * Wave(phase))
                .Arm(kLeftSide, {.forward = 22 - 26 * swing, .out = 18, .elbow = 36 - 12 * swing})
                .Arm(kRightSide, {.forward = 22 + 26 * swing, .out = 18, .elbow = 36 + 12 * swing});
        });
    // Both actions take the whole body, so the list of upper-body actions stays empty.
    return {ready, {stomp}, {Smash(ready), Topple(ready)}, {}};
}

EnemyMoves ExploderMoves() {
    const Pose ready = Pose(ProportionsOf(EnemyKind::exploder))
                           .Hips({0, -0.04F, 0})
                           .Torso(-4)
                           .Head(-10)
                           .Arms({.forward = 15, .out = 48, .elbow = 30})
                           .Planted(0.05F);
    // The two gaits differ only in how high the arms are held: with 65 added they flap around 123
    // degrees, above the shoulders. Their order in the list is the number of the running
    // variation.
    const auto waddle = [&](float armsUp) {
        return Run(0.46F, {.stride = 0.54F, .lift = 0.16F, .grounded = 0.42F, .spread = 0.03F}, [&](float phase) {
            const float flap = 18 * Wave(phase - 0.15F);
            // The doubled phase makes the hips rise and dip twice a cycle, once for each step,
            // while the sideways sway follows the cycle itself.
            return ready.Hips({-0.05F * Wave(phase), -0.07F - 0.035F * Wave(phase * 2), 0}, 0, 12 * Wave(phase + 0.25F))
                .Torso(-4 + 6 * Wave(phase * 2 - 0.15F), 0, -20 * Wave(phase - 0.05F))
                .Head(-12, 0, 16 * Wave(phase - 0.15F))
                .Arm(kLeftSide, {.forward = 15, .out = 58 + armsUp + flap, .elbow = 25})
                .Arm(kRightSide, {.forward = 15, .out = 58 + armsUp - flap, .elbow = 25});
        });
    };

    const Pose clutching =
        ready.Hips({0, -0.18F, 0}).Torso(26).Head(20).Arms({.forward = 55, .out = 30, .elbow = 60, .twist = 50});
    std::vector<PoseKey> keys{{0, ready}, {0.18F, clutching.Planted(0.1F), Flow::EaseOut}};
    constexpr int kShudders = 9;
    // The shudders are spread over what is left of the fuse: the first comes at 0.33 s and the
    // ninth at exactly 1 s. Changing their number leaves the end where it is.
    for (int i = 1; i <= kShudders; ++i) {
        const float strain = float(i) / kShudders;
        // The shake changes sides at each key and grows with the strain, from about 1.6 degrees to
        // 14.
        const float shake = (i % 2 == 0 ? 14.F : -14.F) * strain;
        keys.push_back({0.25F + 0.75F * strain, ready.Torso(-22 * strain, shake, shake)
                                                    .Head(-30 * strain, 0, -shake)
                                                    .Arms({.out = 70 + 65 * strain + shake, .elbow = 15})
                                                    .Planted(0.1F)});
    }
    AnimationClip fuse = PoseClip("ExplodeAttack", keys);
    // Each throb peaks higher than the one before, at 1.18, 1.32 and 1.6, and the last peak falls
    // on the clip's final key. The chest takes the reciprocal, so what hangs from it does not
    // grow.
    Swell(fuse, Bone::Spine, Bone::Chest,
          {{0, 1}, {0.18F, 0.9F}, {0.38F, 1.18F}, {0.5F, 1.08F}, {0.66F, 1.32F}, {0.78F, 1.22F}, {1, 1.6F}});
    return {ready, {waddle(0), waddle(65)}, {std::move(fuse)}, {}};
}

EnemyMoves CrawlerMoves() {
    const Pose rest(ProportionsOf(EnemyKind::crawler));
    // The head bends back to make up for the lean: 72 and 6 forwards less 88 leaves it looking 10
    // degrees above level.
    const Pose low = rest.Hips({0, -0.18F, -0.3F}, 72).Torso(6).Head(-88);
    const auto crouched = [](const Pose& body) {
        return body.Foot(kLeftSide, {-0.32F, 0, -0.4F}, 20, -30).Foot(kRightSide, {0.32F, 0, -0.4F}, 20, 30);
    };
    // The hands are reached for last, because they are solved from the chest as the hips and torso
    // have left it.
    const Pose ready = OnAllFours(crouched(low), 0, 0);

    constexpr float kCycle = 0.4F;
    constexpr float kStride = 0.56F;
    const auto scuttle = [&](float phase) {
        const float swing = Wave(phase + 0.25F);
        Pose pose = low.Hips({0, -0.18F + 0.025F * Wave(phase * 2), -0.3F}, 72, 12 * swing)
                        .Torso(6, 0, -22 * swing)
                        .Head(-88, 0, 8 * swing);
        for (const Side side : kBothSides) {
            const float own = phase + (side == kLeftSide ? 0 : 0.5F);
            const Vec3 sole{0.3F * float(side), std::max(-Wave(own), 0.F) * 0.16F,
                            -0.4F + kStride * 0.5F * Wave(own + 0.25F)};
            pose = pose.Foot(side, sole, 25, 30 * float(side));
        }
        return OnAllFours(pose, phase, kStride);
    };
    // The feet follow a sine, so their speed over the ground varies: 2 strides a cycle on average
    // while down and about 3.1 at the fastest. The factor 2.4 lies between these and gives 2.4 *
    // 0.56 / 0.4 = 3.36.
    const RunClip run{CycleLoop("Run", kCycle, scuttle, 12), 2.4F * kStride / kCycle};

    const Pose drawn = Bent(ready, {-26, 20, 0}, {20, 0, 0}).Arm(kRightSide, {.forward = 170, .out = 35, .elbow = 45});
    const Pose raked =
        Bent(ready, {4, -16, 0}).Arm(kRightSide, {.forward = 120, .out = -10, .elbow = 10, .wrist = -25});
    // The event comes 0.01 s before the claw reaches its furthest pose. The two ready keys at the
    // end hold the pose for 0.2 s, which stretches the clip to 1.1 s.
    AnimationClip swipe = PoseClip("Attack", {{0, ready},
                                              {0.3F, drawn, Flow::EaseOut},
                                              {0.42F, raked, Flow::EaseIn},
                                              {0.9F, ready, Flow::EaseOut},
                                              {1.1F, ready, Flow::Linear}})
                              .Raise(0.41F, "OnAttack");

    const Pose cowering = OnAllFours(crouched(low.Hips({0, -0.36F, -0.34F}, 84).Head(-60)), 0, 0);
    // The hands are posed by angles here and not put back on the ground, so they come up with the
    // chest.
    const Pose rearing =
        crouched(rest.Hips({0, -0.12F, -0.3F}, 30).Torso(-20).Head(-40).Arms({.forward = 30, .out = 110, .elbow = 35}));
    AnimationClip fuse = PoseClip("ExplodeAttack", {{0, ready},
                                                    {0.16F, cowering, Flow::EaseOut},
                                                    {0.36F, rearing, Flow::Overshoot},
                                                    {0.5F, Bent(rearing, {-12, 0, 0}, {-12, 0, 0})}});
    Swell(fuse, Bone::Chest, Bone::Head, {{0, 1}, {0.16F, 0.92F}, {0.5F, 1.45F}});
    // The swipe goes into the upper-body list and can play over the run, while the fuse takes the
    // whole body.
    return {ready, {run}, {std::move(fuse)}, {std::move(swipe)}};
}

}  // namespace game::content
