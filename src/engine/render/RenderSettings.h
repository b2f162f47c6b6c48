#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/NameId.h"

namespace engine {

/// Use<RenderSettings>(): the light that comes from everywhere, and the air. It is kept across scenes.
class RenderSettings : public System {
public:
    /// Ambient light on faces that look up, and on those that look sideways.
    Color skyColor = Color::Hex(0x8C9DBE);
    Color equatorColor = Color::Hex(0x8F8A90);

    /// The haze as it looks in white light: it darkens and tints with the sun and the sky by itself.
    Color fogColor = Color::Hex(0xB5DCEB);
    /// Distances from the camera.
    float fogStart = 32;
    float fogEnd = 150;
    /// Shadows fade out at this distance from the camera; the shorter, the sharper they are.
    float shadowDistance = 55;

    /// "_PlayerPosition": swaying grass leans away from it.
    Vec4 playerPosition{0, -100, 0, 0};
    void SetGlobalVector(NameId name, Vec4 value);
};

}  // namespace engine
