/*
 * Resolves a controller's names to indices, samples its clips at even steps, and mixes those
 * samples into a pose. The constructor first gives every animated property a channel, then bakes
 * layer by layer, since masks and sample rows depend on the final channel count. For playback,
 * `Weigh` shares out a blend among its clips, `PoseMixer::Add` sums their samples by weight, and
 * `LayOver` merges the sum into the pose of the layers beneath.
 */
#include "engine/animation/BakedController.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kSamplesPerSecond = 40;
// The cap is reached at 2.4 seconds: a clip of 0.5 seconds gets 20 steps, while one of 4.8 seconds
// gets 96, or 20 a second.
constexpr float kMostSteps = 96;  // a long clip is a slow one

constexpr uint64_t Bit(size_t index) { return uint64_t{1} << index; }

/// Of a quaternion's two signs, the one on the side of `reference`.
Vec4 Aligned(Vec4 rotation, Vec4 reference) { return glm::dot(rotation, reference) < 0 ? -rotation : rotation; }
}  // namespace

BakedController::BakedController(const AnimatorController& controller) {
    // This pass must cover all the clips before any is baked: `channelCount` becomes the stride of
    // every clip, and a channel added later would not fit in the rows already laid out.
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            for (const BlendPoint& point : state.clips) {
                for (const AnimationClip::Track& track : point.clip.tracks) ChannelOf(track);
            }
        }
    }
    for (const AnimatorLayer& layer : controller.layers) {
        if (layer.states.empty()) {
            Log::Error("An animator layer has no states");
            continue;
        }
        Layer& baked = layers.emplace_back(Layer{layer.weight, MaskedChannels(layer.mask)});
        for (const AnimatorState& state : layer.states) baked.states.push_back(Bake(layer, state));
    }
}

const BakedClip* BakedController::FindClip(std::string_view name) const {
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const BakedClip& clip : state.clips) {
                if (clip.source->name == name) return &clip;
            }
        }
    }
    return nullptr;
}

int BakedController::ChannelOf(const AnimationClip::Track& track) {
    using enum AnimationClip::Channel;
    // Value tracks get no channel, so baked clips leave them out.
    if (track.channel == Value) return kNone;
    const auto found = std::ranges::find(targets, track.target, &Target::name);
    Target& target = found != targets.end() ? *found : targets.emplace_back(Target{track.target});
    // Orientation and EulerAngles both end up in `rotation`, so clips that use either form blend
    // with each other.
    int& channel = track.channel == Position ? target.position
                   : track.channel == Offset ? target.offset
                   : track.channel == Scale  ? target.scale
                                             : target.rotation;
    if (channel != kNone) return channel;
    // A ChannelSet has one bit for each channel, so the 65th has no place; its track is reported
    // and left out of the samples.
    if (channelCount == kMostChannels) {
        Log::Error("An animator has no channel left for \"{}\"", track.target);
        return kNone;
    }
    // Comparing addresses tells whether the field picked above was the rotation. The mixer needs
    // to know, since quaternions must be aligned and normalised.
    if (&channel == &target.rotation) rotations |= Bit(channelCount);
    channel = int(channelCount++);
    return channel;
}

int BakedController::ParameterOf(std::optional<NameId> name) {
    if (!name) return kNone;
    const auto index = size_t(std::ranges::find(parameters, *name) - parameters.begin());
    // A name that is found has an index of 63 at most, so 64 means a new name and a full table.
    // The result is still a valid index, because `Resolve` uses it for a bit shift.
    if (index == kMostParameters) {
        Log::Error("An animator has too many parameters");
        return 0;
    }
    if (index == parameters.size()) parameters.push_back(*name);
    return int(index);
}

ChannelSet BakedController::MaskedChannels(const std::vector<std::string>& mask) const {
    ChannelSet channels = 0;
    for (const Target& target : targets) {
        // An empty mask lets every target through; a named target brings all of its channels.
        if (!mask.empty() && std::ranges::find(mask, target.name) == mask.end()) continue;
        for (const int channel : {target.position, target.offset, target.rotation, target.scale}) {
            if (channel != kNone) channels |= Bit(size_t(channel));
        }
    }
    return channels;
}

BakedClip BakedController::Bake(const AnimationClip& clip) {
    // Any length above 0 rounds up to at least one step, and `Add` relies on that when it
    // subtracts 1.
    BakedClip baked{&clip, 0, size_t(std::min(std::ceil(clip.length * kSamplesPerSecond), kMostSteps)), channelCount};
    // Both ends are stored, hence one pose more than there are steps. Poses lie one after another:
    // with 10 channels, channel 4 of step 3 is at 34. Slots of channels that the clip lacks are
    // never read, as their bits stay clear in `channels`.
    baked.samples.resize((baked.steps + 1) * channelCount);
    for (const AnimationClip::Track& track : clip.tracks) {
        const int found = ChannelOf(track);
        if (found == kNone) continue;
        const auto channel = size_t(found);
        baked.channels |= Bit(channel);
        Vec4 last(0);
        for (size_t step = 0; step <= baked.steps; ++step) {
            const Vec4 value = clip.Evaluate(track, clip.length * float(step) / float(baked.steps));
            // Each rotation takes the sign nearer to the sample before it, so that `Add` can mix
            // neighbours linearly without going the long way round. The first is compared with
            // zero and keeps its sign.
            last = (rotations & Bit(channel)) != 0 ? Aligned(value, last) : value;
            baked.samples[step * channelCount + channel] = last;
        }
    }
    return baked;
}

BakedController::State BakedController::Bake(const AnimatorLayer& layer, const AnimatorState& state) {
    State baked{
        &state, {}, {}, ParameterOf(state.blendX), ParameterOf(state.blendY), ParameterOf(state.speedParameter)};
    if (state.clips.size() > AnimatorState::kMostClips) Log::Error("A blend has too many clips");
    // BlendWeights has room for kMostClips shares, so further clips are dropped.
    for (size_t i = 0; i < std::min(state.clips.size(), AnimatorState::kMostClips); ++i) {
        baked.clips.push_back(Bake(state.clips[i].clip));
    }
    // Returning before any link is added shuts out the transitions from any state as well.
    if (state.isFinal) return baked;
    for (const Transition& transition : layer.anyState) {
        std::optional<Link> link = Resolve(layer, transition);
        // A link back to the same state needs a trigger, which is used up when taken. A plain
        // condition could stay true and restart the state over and over.
        if (link && (transition.target != state.name || link->triggers != 0)) baked.links.push_back(std::move(*link));
    }
    for (const Transition& transition : state.transitions) {
        if (std::optional<Link> link = Resolve(layer, transition)) baked.links.push_back(std::move(*link));
    }
    return baked;
}

std::optional<BakedController::Link> BakedController::Resolve(const AnimatorLayer& layer,
                                                              const Transition& transition) {
    const auto target = std::ranges::find(layer.states, transition.target, &AnimatorState::name);
    if (target == layer.states.end()) {
        Log::Error("A transition leads to a state that its layer does not have");
        return std::nullopt;
    }
    // Baked states keep the layer's order, so this position also indexes `Layer::states`. Where
    // two states share a name, the first is meant.
    Link link{size_t(target - layer.states.begin()), transition.fade, transition.after};
    for (const Condition& condition : transition.conditions) {
        const auto parameter = size_t(ParameterOf(condition.parameter));
        link.tests.push_back({parameter, condition.test, condition.value});
        if (condition.test == Condition::Test::Trigger) link.triggers |= Bit(parameter);
    }
    triggers |= link.triggers;
    return link;
}

void BakedController::State::Weigh(float x, float y, BlendWeights& weights) const {
    const std::vector<BlendPoint>& points = source->clips;
    // Each point's share fades along the line to every other point, and the least of these counts. On a single
    // axis that is the plain blend of two neighbours.
    float total = 0;
    // With points at x = 0, 2 and 6, a value of 3 gives shares of 0, 0.75 and 0.25. A value of 8
    // lies beyond the last point, which then plays alone.
    for (size_t i = 0; i < clips.size(); ++i) {
        const Vec2 toValue{x - points[i].x, y - points[i].y};
        float share = 1;
        for (size_t j = 0; j < clips.size() && share > 0; ++j) {
            const Vec2 toOther{points[j].x - points[i].x, points[j].y - points[i].y};
            // Points in the same place, the point itself included, are skipped to avoid dividing
            // by zero.
            if (!IsZero(toOther)) share = std::min(share, 1 - glm::dot(toValue, toOther) / glm::dot(toOther, toOther));
        }
        weights[i] = std::max(share, 0.F);
        total += weights[i];
    }
    // The total cannot be 0: the point nearest to the value keeps a share of at least a half
    // against each other point.
    for (size_t i = 0; i < clips.size(); ++i) weights[i] /= total;
}

void PoseMixer::Add(const BakedClip& clip, float progress, float weight) {
    const float position =
        (clip.source->loops ? progress - std::floor(progress) : Clamp01(progress)) * float(clip.steps);
    // At the very end of a clip the position equals `steps`. Staying one step lower keeps `later`
    // on the last pose, which then takes the full weight.
    const size_t step = std::min(size_t(position), clip.steps - 1);
    // For a looping clip of 21 steps at progress 1.25 and weight 0.5, the position is 5.25: step 6
    // gets 0.125 and step 5 gets 0.375.
    const float laterWeight = (position - float(step)) * weight;
    const float earlierWeight = weight - laterWeight;
    const Vec4* earlier = clip.samples.data() + step * clip.stride;
    const Vec4* later = earlier + clip.stride;
    const ChannelSet channels = clip.channels & allowed;

    // The first clip to reach a channel assigns rather than adds, because `sums` and `weights`
    // start uninitialised.
    ForEachChannel(channels & ~touched, [&](size_t channel) {
        sums[channel] = earlier[channel] * earlierWeight + later[channel] * laterWeight;
        weights[channel] = weight;
    });
    ForEachChannel(channels & touched, [&](size_t channel) {
        const Vec4 value = earlier[channel] * earlierWeight + later[channel] * laterWeight;
        // A quaternion and its negative are the same rotation, yet would cancel out in a sum, so
        // each is turned to the side of what is there.
        sums[channel] += (rotations & Bit(channel)) != 0 ? Aligned(value, sums[channel]) : value;
        weights[channel] += weight;
    });
    // Marked only after both loops, or the first clip would add to uninitialised sums.
    touched |= channels;
}

void PoseMixer::LayOver(Vec4* pose) const {
    // The sums already carry their weights: at a total of 0.75, a quarter of the old value
    // remains. Untouched channels keep the pose beneath.
    ForEachChannel(touched & ~rotations,
                   [&](size_t channel) { pose[channel] = sums[channel] + pose[channel] * (1 - weights[channel]); });
    ForEachChannel(touched & rotations, [&](size_t channel) {
        // A weighted sum of unit quaternions is generally shorter than 1, so it is normalised.
        pose[channel] = glm::normalize(sums[channel] + Aligned(pose[channel], sums[channel]) * (1 - weights[channel]));
    });
}

}  // namespace engine
