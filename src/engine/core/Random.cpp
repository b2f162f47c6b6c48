#include "engine/core/Random.h"

namespace engine {

RandomStream Random::stream;

// A counter passed through two multiply-and-fold rounds, so neighbouring seeds share nothing.
uint32_t RandomStream::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return uint32_t(mixed >> 32);
}

int RandomStream::Range(int lowest, int end) {
    if (end <= lowest) return lowest;
    return lowest + int((uint64_t(Next()) * uint64_t(int64_t(end) - lowest)) >> 32);
}

}  // namespace engine
