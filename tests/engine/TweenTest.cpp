/*
 * Runs tweens and sequences on a stepped harness and compares the animated value with one worked
 * out by hand. The fixture supplies the object that tweens are tied to, a plain float to animate
 * and a count of completion callbacks.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace game {
namespace {

struct Tweening : testing::Test {
    Harness harness{{.bootGame = false}};
    GameObject& object = Harness::Root().AddChild("object");
    float value = 0;
    int completions = 0;
};

TEST_F(Tweening, StartsFromTheValueAtTheEndOfItsDelayAndStandsStillInAPause) {
    TweenField(&object, value, 10, 1).SetDelay(0.5F).OnComplete([this] { ++completions; });
    harness.Run(0.25F);
    value = 2;
    harness.Run(0.75F);
    // One second in, the tween is half-way after its 0.5 delay. It starts from the 2 written
    // during the delay, and the default ease has covered 0.75 of the distance by then, giving 8.
    EXPECT_NEAR(value, 2 + 8 * 0.75F, 1e-3F);
    Time::SetScale(0);
    harness.Run(5);
    EXPECT_EQ(completions, 0);
    Time::SetScale(1);
    harness.Run(0.5F);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsWithItsTargetAndOnlyCompletesWhenAskedTo) {
    const auto start = [this](const Object* target) {
        return TweenField(target, value, 1, 1).OnComplete([this] { ++completions; });
    };
    start(&object);
    KillTweens(&object);
    // The temporary owner dies at the end of this statement, so the target is gone before the
    // first step.
    start(std::make_unique<Object>().get());
    harness.Run(2);
    EXPECT_EQ(std::tuple(value, completions), std::tuple(0.F, 0));
    const Tween tween = start(&object);
    tween.Kill(true);
    // Without this step the finished tween's slot would not yet be free for the next one.
    harness.Step();
    const Tween next = start(&object);
    tween.Kill(true);  // stale: its slot now holds the next one
    EXPECT_EQ(std::tuple(value, completions), std::tuple(1.F, 1));
    EXPECT_TRUE(next.Active());
}

TEST_F(Tweening, ASequenceSkipsNoStepInALongFrameOrAcrossALoop) {
    Sequence(&object)
        .Append(TweenField(&object, value, 4, 1).SetEase(Ease::Linear))
        .AppendCallback([this] { ++completions; })
        .AppendInterval(1)
        .Append(TweenField(&object, value, 0, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .InRealTime();
    // A loop lasts 3 seconds. One frame of 2.5 passes the rise, callback and pause and ends
    // half-way down from 4, at 2; 0.75 more is 0.25 into the second loop, at 1.
    harness.Step(2.5F);
    EXPECT_NEAR(value, 2, 1e-3F);
    harness.Step(0.75F);
    EXPECT_NEAR(value, 1, 1e-3F);
    harness.Step(10);
    EXPECT_EQ(std::tuple(value, completions), std::tuple(0.F, 2));
}

TEST_F(Tweening, TurnsPunchesAndPathsEndWhereTheyShould) {
    object.SetLocalEuler({0, 350, 0});
    TweenLocalRotation(object, {0, 30, 0}, 1).SetEase(Ease::Linear);
    PunchScale(object, kOne, 1);
    TweenPath(object, std::array{kZero, Vec3{1, 2, 0}, Vec3{2, 0, 0}}, 1).SetEase(Ease::Linear);
    harness.Step();
    EXPECT_GT(object.LocalScale().x, 1.5F);
    harness.Run(0.5F - Harness::kFrame);
    // The turn from 350 to 30 takes the short way through 0, 40 degrees in all, so half of it ends
    // at 10.
    EXPECT_NEAR(object.LocalEuler().y, 10, 0.01F);
    EXPECT_LT(Distance(object.Position(), {1, 2, 0}), 0.01F);
    harness.Run(0.5F);
    EXPECT_EQ(object.LocalScale(), kOne);
    EXPECT_LT(Distance(object.Position(), {2, 0, 0}), 1e-4F);

    TweenSpin(object, {0, 180, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopKind::Incremental);
    harness.Run(1.5F);
    // Incremental loops go on from where the last one ended: 30 + 1.5 * 180 = 300.
    EXPECT_NEAR(object.LocalEuler().y, 300, 0.01F);
}

TEST(Easing, EveryEaseIsUnbrokenFromZeroToOne) {
    for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // A linear ease moves 0.001 per sample, so the limit allows ten times that slope but
            // catches a jump.
            const float step = Evaluate(Ease(ease), float(i + 1) / 1000) - Evaluate(Ease(ease), float(i) / 1000);
            ASSERT_LT(std::abs(step), 0.01F) << "ease " << ease << " at " << i;
        }
    }
}

}  // namespace
}  // namespace game
