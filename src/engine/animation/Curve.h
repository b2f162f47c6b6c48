#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How a value travels from the key before to this one.
enum class Flow : uint8_t {
    Smooth,     // a spline through the neighbouring keys
    Linear,     //
    EaseIn,     // gathers speed: a strike, a fall
    EaseOut,    // loses speed: a recoil, a wind-up
    EaseInOut,  //
    Overshoot,  // goes a little too far and comes back
    Jump,       // holds the old value until this key
};

template <class T>
struct Key {
    float time = 0;
    T value{};
    Flow flow = Flow::Smooth;
};

/// Up to four numbers over time. Outside its keys it holds the nearest one; with no keys it is zero.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Key<float>> scalarKeys);

    /// Keys must come in order of time.
    void Add(float time, Vec4 value, Flow flow = Flow::Smooth) { keys.push_back({time, value, flow}); }
    const std::vector<Key<Vec4>>& Keys() const { return keys; }
    /// With `cyclic`, the last key is taken to repeat the first, and the spline runs smoothly through both.
    Vec4 At(float time, bool cyclic = false) const;
    float Evaluate(float time) const { return At(time).x; }

private:
    Vec4 Slope(size_t index, bool cyclic) const;

    std::vector<Key<Vec4>> keys;
};

}  // namespace engine
