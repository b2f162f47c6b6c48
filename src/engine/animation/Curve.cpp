/*
 * Evaluates a curve of timed keys, where the flow of a key shapes the stretch that leads up to it.
 * `At` finds the two keys around a time and either eases between them with `Shape` or, for Smooth,
 * runs a cubic whose slopes come from `Slope`. Keys must be in rising order of time. `cyclic`
 * affects only the slopes at the two ends; the time itself is not wrapped.
 */
#include "engine/animation/Curve.h"

namespace engine {
namespace {
constexpr float kOvershoot = 1.7F;  // about a tenth past the key

float Shape(Flow flow, float t) {
    const float left = 1 - t;
    switch (flow) {
        case Flow::EaseIn: return t * t;
        case Flow::EaseOut: return 1 - left * left;
        case Flow::EaseInOut: return t * t * (3 - 2 * t);
        // Halfway along this is already 1.0875; it settles back to 1 at the key.
        case Flow::Overshoot: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        // The old value holds until the key's own time, when `At` moves on to the next stretch.
        case Flow::Jump: return 0;
        default: return t;
    }
}
}  // namespace

Curve::Curve(std::initializer_list<Key<float>> scalarKeys) {
    for (const Key<float>& key : scalarKeys) Add(key.time, {key.value, 0, 0, 0}, key.flow);
}

Vec4 Curve::At(float time, bool cyclic) const {
    if (keys.empty()) return Vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a time strictly between the first and last keys, so the search ends
    // in range. Passing keys at exactly this time keeps `span` above 0, and of two keys at one
    // time the later wins.
    size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key<Vec4>& from = keys[next - 1];
    const Key<Vec4>& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = to.value - from.value;
    if (to.flow != Flow::Smooth) return from.value + change * Shape(to.flow, t);

    const float left = 1 - t;
    // The second term adds the slopes at both keys and vanishes at t = 0 and t = 1, so the curve
    // still meets its keys.
    return from.value + change * Shape(Flow::EaseInOut, t) +
           (Slope(next - 1, cyclic) * left - Slope(next, cyclic) * t) * (span * t * left);
}

Vec4 Curve::Slope(size_t index, bool cyclic) const {
    const size_t last = keys.size() - 1;
    if (!cyclic && (index == 0 || index == last)) return Vec4(0);
    // In a cycle the first and last keys are the same moment. With four keys, index 0 and index 3
    // both arrive from key 2 and leave towards key 1, so the seam has one slope.
    const size_t arriving = index == 0 ? last : index;
    const size_t leaving = index == last ? 1 : index + 1;
    // Beside a stretch of another flow, the spline comes to rest at the key.
    if (keys[arriving].flow != Flow::Smooth || keys[leaving].flow != Flow::Smooth) return Vec4(0);

    const auto rate = [this](size_t end) {
        return (keys[end].value - keys[end - 1].value) / std::max(keys[end].time - keys[end - 1].time, 1e-4F);
    };
    const Vec4 before = rate(arriving);
    const Vec4 after = rate(leaving);
    // A harmonic mean, flat at every peak and hold, so that the spline never leaves the range of its keys.
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Rates of 1 and 3 give 1.5. Rates of opposite sign, or a rate of 0, leave the slope at 0,
        // which also keeps the divisor from being 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace engine
