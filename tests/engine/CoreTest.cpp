/*
 * Checks the engine's ground rules: the order of component callbacks, scene changes, transforms,
 * events, routines, the clock, input and text. The harness starts without the game, and each test
 * drives it frame by frame. Callbacks and handlers append words to one shared string, and Heard
 * returns it and empties it, so each comparison covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include "engine/core/Localization.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "support/Harness.h"

namespace game {
namespace {

/// Writes each callback it gets into a shared line.
struct Witness : Component {
    explicit Witness(std::string& line) : heard(line) {}
    void Note(const char* what) { heard += gameObject->name + what + " "; }
    void OnCreate() override { Note(".create"); }
    void OnEnable() override { Note(".enable"); }
    void OnFirstFrame() override { Note(".first"); }
    void OnFrame() override { Note(".frame"); }
    // Tells an object switched off by a scene change from one switched off by itself.
    void OnDisable() override { Note(SceneUnloading() ? ".unload" : ".disable"); }
    void OnDestroy() override { Note(".destroy"); }
    std::string& heard;
};

struct Core : testing::Test {
    std::string Heard() { return std::exchange(heard, ""); }
    // Makes a parent and a child that stay silent until the caller activates the parent.
    GameObject& AddPair() {
        return Harness::Root().AddChild("a", [this](GameObject& root) {
            root.Add<Witness>(heard);
            root.AddChild("b").Add<Witness>(heard);
        });
    }

    // Declared before the harness and so destroyed after it, because witnesses may still write
    // here while the harness is torn down.
    std::string heard;
    Harness harness{{.bootGame = false}};
};

TEST_F(Core, ComponentsAreCreatedAtTheFirstActivationAndDestroyedAtTheEndOfTheFrame) {
    GameObject& pair = AddPair();
    harness.Step();
    EXPECT_EQ(Heard(), "");
    pair.SetActive(true);
    EXPECT_EQ(Heard(), "a.create a.enable b.create b.enable ");
    harness.Step();
    // Both first-frame callbacks come before either ordinary frame callback.
    EXPECT_EQ(Heard(), "a.first b.first a.frame b.frame ");
    pair.SetActive(false);
    pair.SetActive(true);
    EXPECT_EQ(Heard(), "a.disable b.disable a.enable b.enable ");

    const Ref<Witness> child = pair.Find("b")->Get<Witness>();
    Destroy(pair);
    // Destroying only marks the pair. It lives through one more frame, and references to it hold
    // until that frame ends.
    EXPECT_TRUE(child);
    harness.Step();
    EXPECT_EQ(Heard(), "a.frame b.frame a.disable b.disable a.destroy b.destroy ");
    AddPair();  // takes over the freed slots
    // An old reference must not mistake the newcomer in the same slot for the object it used to
    // name.
    EXPECT_FALSE(child);
}

TEST_F(Core, ASceneWaitsForLeaveThenDisablesEverythingBeforeDestroyingIt) {
    AddPair().SetActive(true);
    auto& scenes = Use<Scenes>();
    scenes.Add("next", [this](GameObject& root) { root.Add<Witness>(heard); });
    scenes.OnActiveSceneChanged.Subscribe(&scenes, [this] { heard += "changed"; });
    const Ref<SceneLoad> load = scenes.LoadAsync(0);
    load->allowActivation = false;
    harness.Run(1);
    // Loading stops at 0.9 until activation is allowed, however long it waits.
    EXPECT_EQ(load->progress, 0.9F);
    Heard();
    load->allowActivation = true;
    harness.Step();
    // The old scene gets a last frame and is wholly disabled before any of it is destroyed; the
    // new scene is created and enabled before the change is announced.
    EXPECT_EQ(Heard(), "a.frame b.frame a.unload b.unload a.destroy b.destroy next.create next.enable changed");
}

TEST_F(Core, TransformsComposeAndSurviveScaleZero) {
    GameObject& parent = Harness::Root().AddChild("parent");
    GameObject& child = parent.AddChild("child");
    child.SetLocalPosition(kForward);
    parent.SetLocalScale(2);
    parent.SetPose({1, 0, 0}, Yaw(90));
    // One unit forward is doubled by the scale, turned to the right by the yaw and moved by 1,
    // which makes 3.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5F);
    child.SetParent(Harness::Root());
    EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}), 1e-5F);
    child.SetParent(parent);
    parent.SetLocalScale(0);
    // A scale of zero cannot be undone to find a local position, so the child has to stay at its
    // parent.
    child.SetPosition({5, 5, 5});
    EXPECT_EQ(child.Position(), parent.Position());

    // The middle case looks straight along the vertical, where yaw and roll are hard to tell
    // apart.
    for (const Vec3& angles : {Vec3{10, 200, 330}, Vec3{90, 40, 0}, Vec3{300, 5, 170}}) {
        EXPECT_LT(Distance(ToEuler(Euler(angles)), angles), 0.05F);
    }
}

TEST_F(Core, HandlersMayChangeAnEventWhileItIsRaised) {
    Event<> event;
    const Object first, second, late;
    auto dying = std::make_unique<Object>();
    // While the event is being raised, this handler removes itself and the second, destroys the
    // owner of the third and adds a new one. Those removed must not be called, and the newcomer
    // waits for the next raise.
    event.Subscribe(&first, [&] {
        heard += "first ";
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        dying.reset();
        event.Subscribe(&late, [&] { heard += "late "; });
    });
    event.Subscribe(&second, [&] { heard += "second "; });
    event.Subscribe(dying.get(), [&] { heard += "dead "; });
    event.Raise();
    EXPECT_EQ(Heard(), "first ");
    event.Raise();
    EXPECT_EQ(Heard(), "late ");
}

Routine Tick(Wait wait, int* count, RoutineHandle* self) {
    while (true) {
        co_await wait;
        // The routine may stop itself from within, through a handle that is filled in before the
        // third count.
        if (++*count == 3 && self) self->Stop();
    }
}

TEST_F(Core, RoutinesFollowTheirClockAndEndWithTheirObject) {
    GameObject& object = Harness::Root().AddChild("host");
    auto& host = object.Add<Component>();
    int scaled = 0, real = 0, stopping = 0;
    host.StartRoutine(Tick(Seconds(0.5F), &scaled, nullptr));
    host.StartRoutine(Tick(RealSeconds(0.5F), &real, nullptr));
    RoutineHandle self = host.StartRoutine(Tick(NextFrame(), &stopping, &self));
    Time::SetScale(0.5F);
    harness.Run(2);
    // Two real seconds at half speed are one game second, so the scaled wait ends twice and the
    // real one four times. The third routine stopped itself at 3.
    EXPECT_EQ(std::tuple(scaled, real, stopping), std::tuple(2, 4, 3));
    object.SetActive(false);
    object.SetActive(true);
    harness.Run(2);
    // Deactivating the object ended its routines, and activating it again does not bring them
    // back.
    EXPECT_EQ(std::tuple(scaled, real), std::tuple(2, 4));
}

TEST_F(Core, ALongFrameAdvancesTheGameByFivePhysicsStepsAtMost) {
    struct Stepper : Component {
        void OnPhysicsStep() override { seconds += Time::Delta(); }
        float seconds = 0;
    };
    const auto& stepper = Harness::Root().AddChild("stepper").Add<Stepper>();
    harness.Step(0.01F);
    harness.Step(30);
    // Five steps of 0.02 seconds, although the frame lasted 30. The unscaled delta still reports
    // the full length.
    EXPECT_FLOAT_EQ(stepper.seconds, 0.1F);
    EXPECT_EQ(Time::UnscaledDelta(), 30);
}

TEST_F(Core, ActionsSeeQuickPressesAndIgnoreOnesHeldThroughABlock) {
    InputAction action("jump");
    action.Bind(Control::KeySpace).Bind(Control::PadSouth);
    action.Started.Subscribe(&action, [this] { heard += "down "; });
    action.Canceled.Subscribe(&action, [this] { heard += "up "; });
    harness.Hold(Control::KeySpace);
    harness.Release(Control::KeySpace);
    harness.Step();
    // The key went down and up within one frame, and both must still be reported.
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_TRUE(action.Triggered());

    harness.Hold(Control::PadSouth);
    // Losing the device must release what was held on it.
    harness.Push({.kind = DeviceEvent::Kind::Disconnected, .device = Device::Gamepad});
    harness.Step();
    EXPECT_EQ(Heard(), "down up ");

    Use<Input>().actionBlocks = 1;
    harness.Hold(Control::KeySpace);
    harness.Step();
    Use<Input>().actionBlocks = 0;
    // The key has been down since the block, so this press is still part of the old one. Its
    // release clears the way for the next.
    harness.Press(Control::KeySpace);
    EXPECT_EQ(Heard(), "");
    harness.Press(Control::KeySpace);
    EXPECT_EQ(Heard(), "down up ");
}

TEST_F(Core, AMissingTextShowsItsKeyAndIsLoggedOnce) {
    EXPECT_EQ(Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(std::exchange(harness.errors, {}).size(), 1U);
    // A number without an argument and a brace that is not closed are copied as they stand.
    EXPECT_EQ(Substitute("{1} of {0} {2} {", {"a", "b"}), "b of a {2} {");
}

}  // namespace
}  // namespace game
