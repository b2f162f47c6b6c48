#pragma once

#include "engine/render/Drawable.h"

namespace engine {

enum class LightType : uint8_t { Sun, Point, Spot };

/// Suns and spots shine along their object's forward. The brightest sun casts the shadows, and any others
/// only fill in. Of the points and spots, the six that matter most to the picture are used, and one spot at most.
class Light : public Drawable {
public:
    explicit Light(LightType lightType = LightType::Point, Color lightColor = kWhite, float lightIntensity = 1,
                   float lightRange = 10)
        : Drawable(Kind::Light), type(lightType), color(lightColor), intensity(lightIntensity), range(lightRange) {}

    LightType type;
    Color color;
    /// At 1, a white light alone shows a surface that faces it in its own colour.
    float intensity;
    /// Where a point or spot has faded to nothing.
    float range;
    /// The whole cone, in degrees.
    float spotAngle = 60;
    /// 0 to 1; a sun at 0 costs no shadow pass.
    float shadowStrength = 1;
};

/// Makes the Light of its object flare when enabled, and die away.
class LightFlash : public Component {
public:
    LightFlash(Light& flashed, float fadeSeconds) : light(&flashed), peak(flashed.intensity), seconds(fadeSeconds) {}

    Light* light;
    float peak;
    float seconds;

    void OnEnable() override;
    void OnLateFrame() override;

private:
    float age = 0;
};

}  // namespace engine
