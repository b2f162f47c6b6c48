/*
 * Fades a light from its peak by the square of the time left: halfway, a quarter remains.
 */
#include "engine/render/Light.h"

#include "engine/core/Time.h"

namespace engine {

void LightFlash::OnEnable() {
    age = 0;
    light->intensity = peak;
}

void LightFlash::OnLateFrame() {
    const float left = Clamp01(1 - age / seconds);
    light->intensity = peak * left * left;
    // Counted after use, so the first late frame still shows the full peak.
    age += Time::Delta();
}

}  // namespace engine
