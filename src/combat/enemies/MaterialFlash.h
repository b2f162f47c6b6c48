#pragma once

#include "app/Prelude.h"

namespace game {

/// The hooks of an enemy's material effect. Hits and attacks leave the material as it is.
class MaterialFlash : public Component {
public:
    Color hitFlashColor = kWhite;
    float flashProgress = 0;

    void StartHitFlash() {}
    void Flash(Color /*color*/, float /*flashIntensity*/, float /*fadeInTime*/, float /*fadeOutTime*/,
               float /*waitForFadeTime*/) {}
    void DeathFadeOut() {
        activeTween.Kill();
        activeTween = TweenField(this, flashProgress, 0, 0.15F).SetEase(Ease::InSine);
    }

    void OnEnable() override { flashProgress = 0; }

private:
    Tween activeTween;
};

inline constexpr Color kAttackFlashColor{1, 0, 0, 1};

}  // namespace game
