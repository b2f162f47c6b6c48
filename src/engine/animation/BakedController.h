#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

/// A pose is one Vec4 for each channel: the position, offset, rotation or scale of one object.
inline constexpr size_t kMostChannels = 64;
/// One bit for each channel.
using ChannelSet = uint64_t;
using BlendWeights = std::array<float, AnimatorState::kMostClips>;

template <class Visit>
void ForEachChannel(ChannelSet channels, Visit visit) {
    for (; channels != 0; channels &= channels - 1) visit(size_t(std::countr_zero(channels)));
}

/// A clip sampled at even steps, so that playing it needs no search and no spline.
struct BakedClip {
    const AnimationClip* source = nullptr;
    ChannelSet channels = 0;
    size_t steps = 0;
    size_t stride = 0;
    std::vector<Vec4> samples;  // steps + 1 poses
};

/// A controller with its names resolved to indices and its clips sampled.
class BakedController {
public:
    static constexpr size_t kMostParameters = 64;
    static constexpr int kNone = -1;

    /// An animated object and its channels.
    struct Target {
        std::string name;
        int position = kNone, offset = kNone, rotation = kNone, scale = kNone;
    };
    struct Test {
        size_t parameter;
        Condition::Test test;
        float value;
    };
    struct Link {
        size_t target;
        float fade, after;
        std::vector<Test> tests;
        uint64_t triggers = 0;  // one bit for each parameter that it takes
    };
    struct State {
        /// The share of each clip at these parameter values; the shares add up to 1.
        void Weigh(float x, float y, BlendWeights& weights) const;

        const AnimatorState* source;
        std::vector<BakedClip> clips;
        std::vector<Link> links;  // those from any state first
        int blendX = kNone, blendY = kNone, speedParameter = kNone;
    };
    struct Layer {
        float weight;
        ChannelSet channels = 0;
        std::vector<State> states;
    };

    explicit BakedController(const AnimatorController& controller);
    const BakedClip* FindClip(std::string_view name) const;

    std::vector<Target> targets;
    size_t channelCount = 0;
    ChannelSet rotations = 0;
    std::vector<NameId> parameters;
    uint64_t triggers = 0;
    std::vector<Layer> layers;

private:
    int ChannelOf(const AnimationClip::Track& track);
    int ParameterOf(std::optional<NameId> name);
    ChannelSet MaskedChannels(const std::vector<std::string>& mask) const;
    BakedClip Bake(const AnimationClip& clip);
    State Bake(const AnimatorLayer& layer, const AnimatorState& state);
    std::optional<Link> Resolve(const AnimatorLayer& layer, const Transition& transition);
};

/// Sums weighted samples of clips, and lays the sum over a pose.
class PoseMixer {
public:
    PoseMixer(const BakedController& controller, ChannelSet allowedChannels)
        : rotations(controller.rotations), allowed(allowedChannels) {}

    /// `progress` counts plays of the clip.
    void Add(const BakedClip& clip, float progress, float weight);
    /// Each channel keeps as much of its old value as the weights fall short of 1.
    void LayOver(Vec4* pose) const;

private:
    ChannelSet rotations;
    ChannelSet allowed;
    ChannelSet touched = 0;
    // Left uninitialised: only the touched channels are read.
    union {
        Vec4 sums[kMostChannels];
    };
    float weights[kMostChannels];
};

}  // namespace engine
