#pragma once

#include "app/Prelude.h"

// The renderer has no post effects. These mark where the game would drive them.
namespace game {

class PostProcessingManager : public Component {
public:
    /// The focal length, and the distortion's intensity.
    float depthOfField = 0;
    float lendDistortion = 0;

    void Init() {}
    void SetDepthOfField(float target, float duration, Ease ease) {
        Retarget(depthOfFieldTween, depthOfField, target, duration, ease);
    }
    void SetLensDistortion(float target, float duration, Ease ease) {
        Retarget(lendDistortionTween, lendDistortion, target, duration, ease);
    }

private:
    void Retarget(Tween& tween, float& value, float target, float duration, Ease ease);

    Tween depthOfFieldTween;
    Tween lendDistortionTween;
};

/// Follows dusk, dawn and hits on the character.
class PostEffectsVolumeManager : public Component {
public:
    void SetSaturation(float /*target*/, float /*duration*/) {}
    void SetVignette(float /*target*/, float /*duration*/) {}
    void SetContrast(float /*target*/, float /*duration*/) {}
    void SetBloom(float /*target*/, float /*duration*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDusk() {}
    void OnDawn() {}
    void OnPlayerDamageTaken();
    void OnHitFaded() {}
};

}  // namespace game
