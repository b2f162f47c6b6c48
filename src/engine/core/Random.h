#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint32_t Next();
    /// In [0, 1].
    float Value() { return float(Next() >> 8) / float(0xFFFFFF); }
    /// Both bounds are included.
    float Range(float lowest, float highest) { return lowest + (highest - lowest) * Value(); }
    /// The upper bound is excluded; an empty range gives the lower.
    int Range(int lowest, int end);

private:
    uint64_t state;
};

/// The run's random source, seeded by the engine. Looks that no rule reads (mesh jitter, particles, camera
/// noise) use a RandomStream of their own, so that drawing can never change a run.
class Random {
public:
    static float Value() { return stream.Value(); }
    static float Range(float lowest, float highest) { return stream.Range(lowest, highest); }
    static int Range(int lowest, int end) { return stream.Range(lowest, end); }
    /// The list must not be empty.
    template <class List>
    static auto& Pick(List& list) {
        return list[size_t(Range(0, int(std::size(list))))];
    }

private:
    friend class Engine;
    static RandomStream stream;
};

}  // namespace engine
