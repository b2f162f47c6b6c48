/*
 * Checks animation by stepping small clips and reading back the heights, angles and events they
 * produce. Most tests fill a controller with layers and states, call Start to attach an animator
 * and record its events, then set parameters and step the harness. The clips move "Top" and "Base"
 * by plain amounts, so each expected height is simple arithmetic on weights and times. Clip
 * players, aiming rigs, curves and poses are tested without states or alongside them.
 */
#include <gtest/gtest.h>

#include "content/clips/ClipKit.h"
#include "engine/animation/AimRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace game {
namespace {
using namespace content;

/// Holds both parts at that height.
AnimationClip Level(float height, float seconds = 1, Wrap wrap = Wrap::Loop) {
    return AnimationClip("Level", seconds, wrap)
        .Position("Top", {{0, kUp * height}})
        .Position("Base", {{0, kUp * height}});
}

/// Lifts the top by 1 in a second.
AnimationClip Rise(Wrap wrap = Wrap::Once) {
    return AnimationClip("Rise", 1, wrap).Position("Top", {{0, kZero}, {1, kUp, Flow::Linear}});
}

class Animation : public testing::Test {
protected:
    // Called once the controller has its layers and states. Events raised by clips are collected
    // in heard from here on.
    Animator& Start() {
        auto& animator = body.Add<Animator>(controller);
        animator.OnClipEvent.Subscribe(&body, [this](NameId name) { heard.push_back(name); });
        return animator;
    }
    float Top() const { return top.LocalPosition().y; }

    AnimatorController controller;
    // Declared before the objects below, because members are built in order and those three are
    // made under the harness's root.
    Harness game{{.bootGame = false}};
    GameObject& body = Harness::Root().AddChild("Body");
    GameObject& top = body.AddChild("Top");
    GameObject& base = body.AddChild("Base");
    std::vector<NameId> heard;
};

TEST(Curve, PassesThroughItsKeysAndNeverSwingsPastAHold) {
    // The steep climb to 1 followed by an equal key would make a careless smooth curve overshoot.
    // The last key jumps, so the value stays at 1 until time 2; the loop stops at 1.95, just short
    // of it.
    const Curve curve{{0, 0}, {0.1F, 1}, {1, 1}, {2, 3, Flow::Jump}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1F), 1);
    for (int i = 0; i < 40; ++i) EXPECT_LE(curve.Evaluate(float(i) * 0.05F), 1);
    EXPECT_EQ(curve.Evaluate(5), 3);
}

TEST_F(Animation, EveryEventComesOnceInOrderHoweverLongTheFrame) {
    controller.AddLayer().State("Loop", Level(0, 0.25F).Raise(0.2F, "Late").Raise(0, "Early")).SpeedFrom("Pace");
    Animator& animator = Start();
    animator.SetFloat("Pace", 6);
    game.Step(0.1F);  // 2.4 plays
    // The frame covers 0.1 * 6 = 0.6 seconds of a 0.25 second clip. Early falls at 0, 0.25 and
    // 0.5, and Late at 0.2 and 0.45.
    EXPECT_EQ(heard, (std::vector<NameId>{"Early", "Late", "Early", "Late", "Early"}));
    Time::SetScale(0);
    game.Run(1);
    EXPECT_EQ(heard.size(), 5U);
    // Real time ignores the zero scale. The clip moves on by 0.02 * 6 = 0.12, from 0.6 to 0.72,
    // and passes the Late due at 0.7.
    animator.realTime = true;
    game.Step(0.02F);
    EXPECT_EQ(heard.size(), 6U);
}

TEST_F(Animation, ATriggeredStateStartsAtOnceFadesInRaisesItsLastEventAndEnds) {
    int entries = 0;
    AnimatorLayer& layer = controller.AddLayer();
    layer.State("Idle", Level(0)).To("Attack", {Triggered("Attack"), IsSet("Armed")}, 0.2F);
    layer.State("Attack", Level(1, 0.5F, Wrap::Once).Raise(0.5F, "Done")).Then("Idle", 0).OnEnter([&](Animator&) {
        ++entries;
    });
    Animator& animator = Start();
    animator.SetTrigger("Attack");
    game.Run(0.1F);
    // The trigger alone is not enough, but it stays pending until Armed is set.
    EXPECT_TRUE(animator.IsInState(0, "Idle"));
    animator.SetBool("Armed", true);
    game.Step(0.05F);
    EXPECT_TRUE(animator.IsInState(0, "Attack"));
    // A quarter of the 0.2 second fade has passed, so the top is a quarter of the way from 0 to 1.
    EXPECT_NEAR(Top(), 0.25F, 1e-3F);
    game.Run(2);
    EXPECT_TRUE(animator.IsInState(0, "Idle"));
    EXPECT_EQ(entries, 1);
    // The event sits at the very end of the clip, the moment the state is left, and must still be
    // raised.
    EXPECT_EQ(heard, std::vector<NameId>{"Done"});
}

TEST_F(Animation, ALayerMovesOnlyItsMaskByItsWeightAndSharesTriggers) {
    for (const float height : {2.F, 10.F}) {
        // The first layer moves the whole body at height 2. The second starts with weight 0 and
        // may move only the top.
        AnimatorLayer& layer = height < 5 ? controller.AddLayer() : controller.AddLayer(0, {"Top"});
        layer.State("Empty");
        layer.State("Raised", Level(height));
        layer.FromAnyState("Raised", {Triggered("Go")}, 0);
    }
    Animator& animator = Start();
    // One trigger must move both layers, so the first to use it may not take it away from the
    // second.
    animator.SetTrigger("Go");
    game.Step();
    EXPECT_TRUE(animator.IsInState(1, "Raised"));
    EXPECT_NEAR(Top(), 2, 1e-3F);
    animator.SetLayerWeight(1, 0.25F);
    game.Step();
    // The second layer pulls the top a quarter of the way from 2 to 10, which gives 4. The base is
    // outside its mask and stays at 2.
    EXPECT_NEAR(Top(), 4, 1e-3F);
    EXPECT_NEAR(base.LocalPosition().y, 2, 1e-3F);
}

TEST_F(Animation, BlendsFollowTheirParameters) {
    AnimatorLayer& layer = controller.AddLayer();
    layer.Blend("Line", "X", {{Level(0), 0}, {Level(10), 1}, {Level(30), 2}});
    layer.Blend("Plane", "X", "Y", {{Level(0)}, {Level(10), 1, 0}, {Level(-10), -1, 0}, {Level(40), 0, 1}});
    Animator& animator = Start();
    struct Case {
        NameId state;
        float x, y, height;
    };
    // Values beyond the ends of the line are held at its end clips, and 1.5 lies halfway between
    // 10 and 30. On the plane, (0, 0.25) takes a quarter of 40 and (-0.5, 0) takes half of -10.
    for (const Case& each : {Case{"Line", -3, 0, 0}, Case{"Line", 1.5F, 0, 20}, Case{"Line", 9, 0, 30},
                             Case{"Plane", -0.5F, 0, -5}, Case{"Plane", 0, 1, 40}, Case{"Plane", 0, 0.25F, 10}}) {
        animator.Play(each.state);
        animator.SetFloat("X", each.x);
        animator.SetFloat("Y", each.y);
        game.Step();
        EXPECT_NEAR(Top(), each.height, 1e-2F) << each.x << ", " << each.y;
    }
}

TEST_F(Animation, AFinalStateLetsGoAndAPooledBodyStartsAfresh) {
    AnimatorLayer& layer = controller.AddLayer();
    layer.State("Idle", Level(3));
    layer.State("Dead", Rise()).Final();
    layer.FromAnyState("Dead", {Triggered("Die")}).FromAnyState("Idle", {Triggered("Hit")});
    Animator& animator = Start();
    animator.SetTrigger("Die");
    game.Run(1.2F);
    // Moved by hand after the clip has run out. If the final state still posed the body, or either
    // trigger could leave it or restart it, the top would not stay at -1.
    top.SetLocalPosition(-kUp);
    animator.SetTrigger("Hit");
    animator.SetTrigger("Die");
    game.Run(0.2F);
    EXPECT_EQ(Top(), -1);

    animator.SetEnabled(false);  // as a ragdoll leaves it
    // Switching the body off and on must bring back the first state even though the animator was
    // disabled at the time.
    body.SetActive(false);
    body.SetActive(true);
    animator.SetEnabled(true);
    game.Step();
    EXPECT_TRUE(animator.IsInState(0, "Idle"));
    EXPECT_NEAR(Top(), 3, 1e-3F);
}

TEST_F(Animation, AnUnseenBodyIsSeldomPosedButKeepsItsEvents) {
    controller.AddLayer().State("Rise", Rise(Wrap::Loop).Raise(0.5F, "Half"));
    Harness::Root().AddChild("Camera").Add<Camera>();
    Animator& animator = Start();
    // At z = 10 the body is in front of the camera. At z = -10 it is behind it and well outside
    // this radius.
    animator.cullRadius = 2;
    const auto posesInASecond = [&](float z) {
        body.SetPosition({0, 0, z});
        int poses = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const float before = Top();
            game.Step();
            // The looping rise moves the top on each posed frame, so a change of height stands for
            // one pose.
            poses += Top() != before ? 1 : 0;
        }
        return poses;
    };
    EXPECT_EQ(posesInASecond(10), 60);
    EXPECT_NEAR(posesInASecond(-10), 4, 1);
    // The clip passes its half once in each of the two seconds, seen or unseen.
    EXPECT_EQ(heard.size(), 2U);

    // Sampling poses the body at once, without a step, and reports whether the clip exists.
    EXPECT_TRUE(animator.SampleClip("Rise", 0.3F));
    EXPECT_NEAR(Top(), 0.3F, 1e-3F);
    EXPECT_FALSE(animator.SampleClip("Missing", 0));
}

TEST_F(Animation, AClipPlayerEndsOnceChainsAndUndoesTheClipBefore) {
    float glow = 0;
    int ends = 0;
    const AnimationClip rise = Rise().Value("", [&](GameObject&, float value) { glow = value; }, {{0, 2}, {1, 4}});
    const AnimationClip spin =
        AnimationClip("Spin", 1, Wrap::Loop).Rotation("Base", {{0, kZero}, {1, {0, 360, 0}, Flow::Linear}});
    auto& player = body.Add<ClipPlayer>();
    player.OnClipEnded.Subscribe(&body, [&] { ++ends; });
    player.Play(&rise, [&] { ADD_FAILURE() << "a stopped clip must not end"; });
    // Play applies the first keys at once, before any step.
    EXPECT_EQ(glow, 2);
    game.Run(0.5F);
    // Stopping a clip that is not the one playing must leave the current one alone.
    player.Stop(&spin);
    EXPECT_TRUE(player.IsPlaying(&rise));
    player.Stop(&rise);
    game.Run(1);
    // Stopping leaves the body where the clip had brought it, halfway up.
    EXPECT_NEAR(Top(), 0.5F, 0.02F);

    player.Play(&rise, [&] { player.Play(&spin); });
    game.Run(2.75F);
    // Only the rise that ran to its end counts: the first was stopped and the spin loops.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(glow, 4);
    // Starting the spin undoes the rise's hold on the top, while the value handed to the callback
    // stays at 4.
    EXPECT_EQ(Top(), 0);
    // The spin has had 1.75 of the 2.75 seconds, and three quarters of a turn is 270 degrees. The
    // tolerance allows for the frame on which the clips change over.
    EXPECT_NEAR(base.LocalEuler().y, 270, 10);
}

TEST_F(Animation, TheRigAimsWithinItsLimitsAndReachesWithoutStretching) {
    controller.AddLayer().State("Rest", PoseLoop("Rest", 1, {{0, Pose().Arms({.elbow = 20})}}));
    const Skeleton bones = BuildSkeleton(body);
    Start();
    auto& rig = body.Add<AimRig>();
    rig.weight = 1;
    // This reference points into the vector and stays valid only while no other aim is added.
    AimConstraint& aim = rig.aims.emplace_back(AimConstraint{.bone = &bones[Bone::Head], .target = &top});
    rig.reaches.push_back({.end = &bones[Bone::LeftHand], .target = &base});
    top.SetPosition(bones[Bone::Head].Position() + kRight);
    base.SetPosition({0, 1.1F, 0.3F});
    const auto headYaw = [&] {
        game.Run(0.1F);
        return YawOf(bones[Bone::Head].Forward());
    };
    EXPECT_NEAR(headYaw(), 90, 0.5F);
    EXPECT_LT(Distance(bones[Bone::LeftHand].Position(), base.Position()), 0.005F);

    // Far out of reach, so the arm can only point towards it at full length.
    base.SetPosition({0, 1, 9});
    aim.limits = {0, 60};
    aim.offset = {0, 10, 0};
    aim.weight = 0.5F;
    // The target lies at 90 degrees, the limit cuts that to 60, the offset makes it 70, and half
    // weight leaves 35.
    EXPECT_NEAR(headYaw(), 35, 0.5F);
    EXPECT_NEAR(Distance(bones[Bone::LeftHand].Position(), bones[Bone::LeftUpperArm].Position()), 0.52F, 0.005F);
}

TEST(Pose, LimbsMeetWhatTheyReachForAndMirror) {
    const Vec3 grip{0.2F, 0.9F, 0.5F};
    const Pose pose = Pose().Hips({0, -0.2F, 0}, 10, 20).Torso(15, -30).Planted().Reach(kRightSide, grip, kNoRotation);
    // With no rotation the hand points forwards, so the wrist lies one palm's length behind the
    // grip.
    const Vec3 wrist = grip - kForward * pose.proportions.palm;
    EXPECT_LT(Distance(pose.PositionOf(Bone::RightHand), wrist), 1e-3F);
    EXPECT_LT(Distance(pose.Mirrored().PositionOf(Bone::LeftHand), wrist * Vec3{-1, 1, 1}), 1e-3F);
    // The hips were lowered by 0.2 and turned, yet the planted foot must keep its ankle at
    // standing height.
    EXPECT_NEAR(pose.PositionOf(Bone::LeftFoot).y, pose.proportions.ankle, 1e-3F);
    EXPECT_GT(pose.PositionOf(Bone::LeftShin).z, 0.1F) << "knees bend forwards";
    EXPECT_GT(Dot(pose.RotationOf(Bone::LeftThigh) * kRight, kRight), 0.8F) << "and thighs are not wrung round";
}

}  // namespace
}  // namespace game
