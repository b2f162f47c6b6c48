/*
 * Resets a body's flash progress whenever it is enabled, and eases it to zero on death.
 */
#include "combat/enemies/MaterialFlash.h"

#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr float kDeathFade = 0.15F;
}

void MaterialFlash::OnCreate() {
    if (auto* renderer = gameObject->GetInChildren<MeshRenderer>()) material = &renderer->material;
}

void MaterialFlash::OnEnable() {
    if (material) material->flashProgress = 0;
}

void MaterialFlash::DeathFadeOut() {
    // An earlier fade must stop first, or two would write the same field.
    activeTween.Kill();
    if (material) activeTween = TweenField(this, material->flashProgress, 0, kDeathFade).SetEase(Ease::InSine);
}

}  // namespace game
