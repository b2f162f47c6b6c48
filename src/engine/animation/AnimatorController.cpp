/*
 * Builds up a controller by appending to its layers, states and transitions, each call returning a
 * reference so that calls can be chained. Layers and states sit in deques, so a reference to one
 * stays valid while more are added behind it. Nothing is checked here: names are resolved only
 * when `Baked` first turns the whole into the form that animators run, which points back into
 * these states.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/BakedController.h"

namespace engine {

AnimatorState& AnimatorState::To(NameId target, std::vector<Condition> conditions, float fade) {
    // `after` keeps its default of 0, so the conditions alone decide.
    transitions.push_back({target, std::move(conditions), fade});
    return *this;
}

AnimatorState& AnimatorState::Then(NameId target, float fade, float after) {
    transitions.push_back({target, {}, fade, after});
    return *this;
}

AnimatorState& AnimatorState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(NameId parameter, float factor) {
    speedParameter = parameter;
    // `speed` doubles as the factor: a parameter of 6 with a factor of 0.25 gives a speed of 1.5.
    return Speed(factor);
}

AnimatorState& AnimatorState::OnEnter(Function<void(Animator&)> callback) {
    onEnter = std::move(callback);
    return *this;
}

AnimatorState& AnimatorState::Final() {
    isFinal = true;
    return *this;
}

AnimatorState& AnimatorLayer::State(NameId name) { return states.emplace_back(AnimatorState{name}); }

AnimatorState& AnimatorLayer::State(NameId name, AnimationClip clip) {
    AnimatorState& state = State(name);
    state.clips.push_back({std::move(clip)});
    return state;
}

AnimatorState& AnimatorLayer::Blend(NameId name, NameId x, std::vector<BlendPoint> points) {
    AnimatorState& state = State(name);
    state.clips = std::move(points);
    state.blendX = x;
    return state;
}

AnimatorState& AnimatorLayer::Blend(NameId name, NameId x, NameId y, std::vector<BlendPoint> points) {
    AnimatorState& state = Blend(name, x, std::move(points));
    state.blendY = y;
    return state;
}

AnimatorLayer& AnimatorLayer::FromAnyState(NameId target, std::vector<Condition> conditions, float fade) {
    anyState.push_back({target, std::move(conditions), fade});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(float weight, std::vector<std::string> mask) {
    return layers.emplace_back(AnimatorLayer{weight, std::move(mask)});
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    // The search bakes the controller if nothing has yet, so call it only once all the states are
    // added.
    const BakedClip* found = Baked().FindClip(clipName);
    return found ? found->source : nullptr;
}

const BakedController& AnimatorController::Baked() const {
    if (!baked) baked = std::make_shared<const BakedController>(*this);
    return *baked;
}

}  // namespace engine
