/*
 * Plays a controller's states on an object and its descendants. Advance takes transitions, moves
 * the playbacks of each layer on and raises clip events; PoseNow, which may run less often, mixes
 * the same playbacks over the rest pose and writes the result to the bound objects. Both work on
 * the machines, one per layer, and on the parameters, which are addressed by the controller's
 * indexes. Bind must have recorded the rest pose before anything is written, so each posing method
 * calls it first.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animations.h"
#include "engine/animation/BakedController.h"

namespace engine {
namespace {
constexpr int kNone = BakedController::kNone;
constexpr float kLeastWeight = 0.002F;  // a smaller share cannot be seen
constexpr float kMostPlays = 256;       // a loop's count is wound back here, to keep its precision

/// One state being played.
struct Playback {
    const BakedController::State* state = nullptr;
    float progress = 0;
    float fadeIn = 1;  // how far it has covered the playbacks before it
    float fadeRate = 0;
    BlendWeights weights{1};
    // NAN equals nothing, not even itself, so the first Reweigh of a new playback always computes
    // the weights.
    Vec2 weighedAt{NAN, NAN};
    size_t strongest = 0;
    float playsPerSecond = 1;
};

/// Room for a pose that costs nothing to make.
union PoseBuffer {
    // Only as many channels as the rest pose has are filled; the others stay uninitialised and
    // must not be read. The rest pose may not be longer than kMostChannels.
    explicit PoseBuffer(const std::vector<Vec4>& rest) { std::ranges::copy(rest, channels); }
    Vec4 channels[kMostChannels];
};

bool Holds(const BakedController::Test& test, float value) {
    switch (test.test) {
        case Condition::Test::Equal: return value == test.value;
        case Condition::Test::Above: return value > test.value;
        case Condition::Test::Below: return value < test.value;
        default: return value != test.value;
    }
}

void Reweigh(Playback& playback, Vec2 at) {
    if (at == playback.weighedAt || playback.state->clips.empty()) return;
    playback.weighedAt = at;
    playback.state->Weigh(at.x, at.y, playback.weights);
    playback.strongest = 0;
    float seconds = 0;
    for (size_t i = 0; i < playback.state->clips.size(); ++i) {
        seconds += playback.weights[i] * playback.state->clips[i].source->length;
        if (playback.weights[i] > playback.weights[playback.strongest]) playback.strongest = i;
    }
    // Clips of different lengths are kept in step by playing at their blended length: halves of a
    // 1 second and a 2 second clip give 1.5 seconds, or 0.67 plays a second. A state without clips
    // never gets here and keeps 1, so its progress counts seconds.
    playback.playsPerSecond = 1 / seconds;
}
}  // namespace

struct Animator::Machine {
    Playback& Current() { return playbacks[0]; }
    const Playback& Current() const { return playbacks[0]; }

    std::array<Playback, 3> playbacks;  // the current state, then those that it is fading from
    // The playbacks in use, from the front. Never below 1, since Current() is read without a
    // check.
    size_t count = 1;
    float weight = 1;
};

struct Animator::Binding {
    Ref<GameObject> object;
    const BakedController::Target* target;
    Vec3 restPosition;
};

/// Hears of the object's deactivation even while the animator itself is disabled.
class Animator::Rewinder : public Component {
public:
    explicit Rewinder(Animator& owner) : animator(&owner) {}
    // Disabling only the animator keeps its states as they are; deactivating the object starts
    // them over.
    void OnDisable() override {
        if (animator) animator->Rewind();
    }

private:
    Ref<Animator> animator;
};

Animator::Animator(const AnimatorController& animatorController)
    : controller(animatorController.Baked()), machines(controller.layers.size()) {
    // Parameters stand in the controller's order, because links, blends and trigger bits refer to
    // them by index. SetFloat appends names it does not know at the end, which leaves those
    // indexes intact.
    for (const NameId name : controller.parameters) parameters.push_back({name});
    Rewind();
}

Animator::~Animator() = default;

void Animator::SetFloat(NameId name, float value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    (found != parameters.end() ? *found : parameters.emplace_back(Parameter{name})).value = value;
}

float Animator::GetFloat(NameId name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? found->value : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The cast turns a negative layer into a huge number, so one comparison rejects both ends of
    // the range.
    if (size_t(layer) < machines.size()) machines[size_t(layer)].weight = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return size_t(layer) < machines.size() ? machines[size_t(layer)].weight : 0;
}

NameId Animator::CurrentState(int layer) const {
    return size_t(layer) < machines.size() ? machines[size_t(layer)].Current().state->source->name : NameId();
}

// Enters the first state of that name, searching the layers in order, without a fade. A state that
// is already playing starts again. Progress counts plays, so 0.5 begins half-way through.
void Animator::Play(NameId state, float progress) {
    for (size_t layer = 0; layer < machines.size(); ++layer) {
        const auto& states = controller.layers[layer].states;
        for (size_t index = 0; index < states.size(); ++index) {
            if (states[index].source->name == state) return Enter(layer, index, 0, progress);
        }
    }
    Log::Error("The animator of \"{}\" was asked for a state that it does not have", gameObject->name);
}

void Animator::OnCreate() {
    Bind();
    gameObject->Add<Rewinder>(*this);
}

void Animator::OnEnable() {
    // A stale pose is written at the next chance, whatever the pose interval or the camera says.
    poseStale = true;
    Use<Animations>().animators.Join(this);
}

void Animator::OnDisable() { Use<Animations>().animators.Leave(this); }

void Animator::Rewind() {
    for (size_t layer = 0; layer < machines.size(); ++layer) {
        // Drops every playback and fade and restores the layer's built-in weight. The first state
        // is put in place directly, so its onEnter is not called, and parameters other than
        // triggers keep their values.
        machines[layer] = {.weight = controller.layers[layer].weight};
        machines[layer].Current().state = controller.layers[layer].states.data();
    }
    ClearTriggers(controller.triggers);
    released = false;
}

void Animator::ClearTriggers(uint64_t triggers) {
    // Each bit is the index of a parameter, and the step clears the lowest one set: 0b1010 resets
    // parameter 1, then 3. Triggers must therefore be among the first 64 parameters.
    for (; triggers != 0; triggers &= triggers - 1) parameters[size_t(std::countr_zero(triggers))].value = 0;
    takenTriggers = 0;
}

void Animator::Advance() {
    const float seconds = (realTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // Every layer sees a trigger before it is cleared.
    for (size_t layer = 0; layer < machines.size(); ++layer) TakeTransition(layer);
    ClearTriggers(takenTriggers);
    for (size_t layer = 0; layer < machines.size() && Running(); ++layer) AdvanceLayer(layer, seconds);
}

void Animator::TakeTransition(size_t layer) {
    const Playback& current = machines[layer].Current();
    for (const BakedController::Link& link : current.state->links) {
        // With after at 0.9 the link waits until progress has passed 0.9; at 0 it does not wait.
        // The first link that passes wins, so their order is their priority, and a layer takes at
        // most one here.
        if (link.after > 0 && current.progress <= link.after) continue;
        const auto holds = [this](const auto& test) { return Holds(test, parameters[test.parameter].value); };
        if (!std::ranges::all_of(link.tests, holds)) continue;
        takenTriggers |= link.triggers;
        return Enter(layer, link.target, link.fade, 0);
    }
}

void Animator::Enter(size_t layer, size_t state, float fade, float progress) {
    Machine& machine = machines[layer];
    machine.count = fade > 0 ? std::min(machine.count + 1, machine.playbacks.size()) : 1;
    // Makes room at the front. With A fading from B and C, entering D leaves D, A and B, and C is
    // dropped. Without a fade the count is 1, nothing moves, and the old state is simply
    // overwritten.
    std::shift_right(machine.playbacks.begin(), machine.playbacks.begin() + long(machine.count), 1);
    const BakedController::State& entered = controller.layers[layer].states[state];
    machine.Current() = {&entered, progress, fade > 0 ? 0.F : 1.F, fade > 0 ? 1 / fade : 0};
    if (layer == 0) released = false;
    // Called last, when the machine already holds the new state, so the callback may itself call
    // Play.
    if (entered.source->onEnter) entered.source->onEnter(*this);
}

float Animator::ParameterAt(int index, float otherwise) const {
    return index == kNone ? otherwise : parameters[size_t(index)].value;
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
    Machine& machine = machines[layer];
    const float from = machine.Current().progress;
    for (size_t i = 0; i < machine.count; ++i) {
        Playback& playback = machine.playbacks[i];
        const BakedController::State& state = *playback.state;
        Reweigh(playback, {ParameterAt(state.blendX, 0), ParameterAt(state.blendY, 0)});
        const float pace = std::max(state.source->speed * ParameterAt(state.speedParameter, 1), 0.F);
        playback.progress += seconds * pace * playback.playsPerSecond;
        playback.fadeIn = std::min(playback.fadeIn + seconds * playback.fadeRate, 1.F);
        // A playback that has faded in fully hides those behind it, so they are dropped, which
        // also ends this loop.
        if (playback.fadeIn == 1) machine.count = i + 1;
    }

    Playback& current = machine.Current();
    const float to = current.progress;
    // Taking off 128 whole plays leaves the place within the loop unchanged: 256.3 becomes 128.3.
    // The events below still use the span from before the cut.
    if (to > kMostPlays) current.progress -= kMostPlays / 2;
    if (current.state->clips.empty()) return;
    // Only the strongest clip of the current state raises events, so a blend of two walks does not
    // sound each footstep twice.
    const AnimationClip& clip = *current.state->clips[current.strongest].source;
    clip.ForEachEvent(from, to, [this](NameId name) { OnClipEvent.Raise(name); });
}

void Animator::Bind() {
    if (!restPose.empty()) return;
    restPose.resize(controller.channelCount);
    for (const BakedController::Target& target : controller.targets) {
        GameObject* object = FindClipTarget(*gameObject, target.name);
        // Filled in even when the object is missing, so that the channel still holds a valid
        // rotation to blend with. Such a target gets no binding, and its channels are never
        // written.
        if (target.rotation != kNone) {
            restPose[size_t(target.rotation)] = Pack(object ? object->LocalRotation() : kNoRotation);
        }
        if (!object) continue;
        if (target.position != kNone) restPose[size_t(target.position)] = {object->LocalPosition(), 0};
        if (target.scale != kNone) restPose[size_t(target.scale)] = {object->LocalScale(), 0};
        bindings.push_back({object, &target, object->LocalPosition()});
    }
}

bool Animator::SampleClip(std::string_view clipName, float seconds) {
    const BakedClip* clip = controller.FindClip(clipName);
    if (!clip) return false;
    Bind();
    PoseBuffer pose(restPose);
    PoseMixer mixer(controller, clip->channels);
    mixer.Add(*clip, seconds / clip->source->length, 1);
    mixer.LayOver(pose.channels);
    // Set before Write so that every bone's position is restored too, and left set so that the
    // next pose from the states does the same.
    poseStale = true;
    Write(pose.channels);
    return true;
}

void Animator::PoseNow() {
    if (released || machines.empty()) return;
    Bind();
    PoseBuffer pose(restPose);
    for (size_t layer = 0; layer < machines.size(); ++layer) {
        Machine& machine = machines[layer];
        PoseMixer mixer(controller, controller.layers[layer].channels);
        float uncovered = machine.weight;
        for (size_t i = 0; i < machine.count && uncovered > kLeastWeight; ++i) {
            Playback& playback = machine.playbacks[i];
            const BakedController::State& state = *playback.state;
            // Each playback takes its part of what those in front leave, and the last takes the
            // remainder. At full layer weight, fadeIn values of 0.25 and 0.5 in front of a third
            // give 0.25, 0.375 and 0.375.
            const float share = i + 1 == machine.count ? uncovered : uncovered * playback.fadeIn;
            uncovered -= share;
            // Parameters may have changed since the last advance, or Play may have entered a state
            // that was never weighed. Unchanged blends cost only a comparison.
            Reweigh(playback, {ParameterAt(state.blendX, 0), ParameterAt(state.blendY, 0)});
            for (size_t clip = 0; clip < state.clips.size(); ++clip) {
                const float weight = share * playback.weights[clip];
                if (weight > kLeastWeight) mixer.Add(state.clips[clip], playback.progress, weight);
            }
        }
        mixer.LayOver(pose.channels);
    }
    Write(pose.channels);
    poseStale = false;
    const Playback& base = machines[0].Current();
    // Decided after writing, so a final state's end pose reaches the bones once before they are
    // let go. Entering another state on the first layer, or a rewind, takes them back.
    released = base.state->source->isFinal && base.progress >= 1;
}

// The animator's own object keeps its position unless a track moves it; resetting it would throw
// the object back to where it stood when bound.
void Animator::Write(const Vec4* pose) {
    for (const Binding& binding : bindings) {
        GameObject* object = binding.object;
        if (!object) continue;
        const BakedController::Target& target = *binding.target;
        if (target.rotation != kNone) object->SetLocalRotation(UnpackRotation(pose[target.rotation]));
        if (target.scale != kNone) object->SetLocalScale(Vec3(pose[target.scale]));
        // Physics pulls a ragdoll's joints a little apart, so a stale bone also goes back to its place.
        if (target.position == kNone && target.offset == kNone && (!poseStale || object == gameObject)) continue;
        Vec3 position = target.position != kNone ? Vec3(pose[target.position]) : binding.restPosition;
        if (target.offset != kNone) position += Vec3(pose[target.offset]) * offsetScale;
        object->SetLocalPosition(position);
    }
}

}  // namespace engine
