#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Animator;
class BakedController;

/// A test on a parameter. Bools, integers and triggers are all numbers, and start at 0.
struct Condition {
    enum class Test : uint8_t { Trigger, Equal, NotEqual, Above, Below };
    NameId parameter;
    Test test = Test::Trigger;
    float value = 0;
};
/// A trigger stays set until a transition takes it.
inline Condition Triggered(NameId name) { return {name, Condition::Test::Trigger}; }
inline Condition IsSet(NameId name) { return {name, Condition::Test::NotEqual, 0}; }
inline Condition IsClear(NameId name) { return {name, Condition::Test::Equal, 0}; }
inline Condition Equals(NameId name, int value) { return {name, Condition::Test::Equal, float(value)}; }
inline Condition Differs(NameId name, int value) { return {name, Condition::Test::NotEqual, float(value)}; }
inline Condition Above(NameId name, float value) { return {name, Condition::Test::Above, value}; }
inline Condition Below(NameId name, float value) { return {name, Condition::Test::Below, value}; }

struct Transition {
    NameId target;
    std::vector<Condition> conditions;
    /// Seconds for the pose to cross over. The new state is the current one from the first of them.
    float fade = 0;
    /// The fraction of the old state that must have played.
    float after = 0;
};

/// A clip and the parameter values at which it plays alone.
struct BlendPoint {
    AnimationClip clip;
    float x = 0;
    float y = 0;
};

/// One clip, or a blend of clips that run in step. With no clip, the layers beneath show through.
struct AnimatorState {
    static constexpr size_t kMostClips = 12;

    /// Taken as soon as all the conditions hold.
    AnimatorState& To(NameId target, std::vector<Condition> conditions, float fade = 0.15F);
    /// Taken when the state has played to `after`.
    AnimatorState& Then(NameId target, float fade = 0.15F, float after = 1);
    AnimatorState& Speed(float factor);
    /// The speed is the parameter times the factor.
    AnimatorState& SpeedFrom(NameId parameter, float factor = 1);
    AnimatorState& OnEnter(Function<void(Animator&)> callback);
    /// No transition leaves it. On the base layer, once it has played out the animator lets go of every bone, so
    /// that a tween can move the body.
    AnimatorState& Final();

    NameId name;
    std::vector<BlendPoint> clips;
    std::optional<NameId> blendX, blendY, speedParameter;
    float speed = 1;
    bool isFinal = false;
    Function<void(Animator&)> onEnter;
    std::vector<Transition> transitions;
};

/// A state machine whose pose is laid over the layers before it. It starts in its first state.
struct AnimatorLayer {
    AnimatorState& State(NameId name);
    AnimatorState& State(NameId name, AnimationClip clip);
    /// The points must come in rising order of x.
    AnimatorState& Blend(NameId name, NameId x, std::vector<BlendPoint> points);
    AnimatorState& Blend(NameId name, NameId x, NameId y, std::vector<BlendPoint> points);
    /// Tested before the state's own transitions. Only one with a trigger can restart the state that it leads to.
    AnimatorLayer& FromAnyState(NameId target, std::vector<Condition> conditions, float fade = 0.1F);

    float weight = 1;
    /// The names of the objects that the layer may move; empty for all.
    std::vector<std::string> mask;
    std::deque<AnimatorState> states;
    std::vector<Transition> anyState;
};

/// The layers and states that any number of animators share. Build it once, keep it in a static, and do not change
/// it after its first use. Parameters need no declaring.
///
///     AnimatorLayer& base = controller.AddLayer();
///     base.State("Idle", IdleClip()).To("Run", {IsSet("Moving")});
///     base.State("Run", RunClip()).SpeedFrom("Speed", 0.25F).To("Idle", {IsClear("Moving")});
class AnimatorController {
public:
    AnimatorLayer& AddLayer(float weight = 1, std::vector<std::string> mask = {});
    /// The first clip of that name in any state, or null.
    const AnimationClip* FindClip(std::string_view clipName) const;
    /// The form that animators run, made at the first call.
    const BakedController& Baked() const;

    std::deque<AnimatorLayer> layers;

private:
    mutable std::shared_ptr<const BakedController> baked;
};

}  // namespace engine
