#pragma once

#include "app/Prelude.h"

namespace engine {
struct Material;
}

namespace game {

inline constexpr Color kAttackFlashColor{1, 0, 0, 1};

/// The material effect of the body whose renderer it sits beside. Hits and attacks leave the material as it is.
class MaterialFlash : public Component {
public:
    Color hitFlashColor = kWhite;

    void StartHitFlash() {}
    void Flash(Color /*color*/, float /*flashIntensity*/, float /*fadeInTime*/, float /*fadeOutTime*/,
               float /*waitForFadeTime*/) {}
    void DeathFadeOut();

    void OnCreate() override;
    void OnEnable() override;

private:
    Material* material = nullptr;
    Tween activeTween;
};

}  // namespace game
