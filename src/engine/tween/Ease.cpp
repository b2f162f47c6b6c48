/*
 * Maps linear progress to eased progress through one switch, with the two longer curves in helpers
 * of their own.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// Dips a tenth below its start before it rises.
float Back(float t) {
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each half as long as the last.
float Bounce(float t) {
    const float time = t * 2.75F;
    // A parabola that reaches 1 at halfLength on either side of peakTime, so neighbouring arcs
    // meet at 1, at times 1, 2 and 2.5. For t = 0.5 time is 1.375, and the second arc gives 0.75 +
    // 0.0156.
    const auto arc = [time](float peakTime, float halfLength) {
        return 1 - halfLength * halfLength + (time - peakTime) * (time - peakTime);
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5F, 0.5F);
    return time < 2.5F ? arc(2.25F, 0.25F) : arc(2.625F, 0.125F);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact; InExpo alone would give 2^-10 at 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace engine
