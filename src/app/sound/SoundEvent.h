#pragma once

#include <initializer_list>
#include <string_view>

#include "app/Prelude.h"

namespace game {

struct SoundParameter {
    std::string_view name;
    float value = 0;
};

/// A named sound. The game is silent: callers say what they want and where, and a sound engine would start here.
struct SoundEvent {
    using Parameters = std::initializer_list<SoundParameter>;

    void Play2D() const {}
    void Play3D(Vec3 /*position*/) const {}
    void Play3DAttached(const GameObject& /*followed*/) const {}
    void Play2DPassFloat(Parameters /*parameters*/) const {}
    void Play3DPassFloat(Vec3 /*position*/, Parameters /*parameters*/) const {}
    void AdjustParameters(Parameters /*parameters*/) const {}
};

}  // namespace game
