/*
 * Sets up two props in world axes, so that the rotation of their piece does not matter, and swaps
 * the big tree's look when its HidableObject reports hiding or showing.
 */
#include "world/map/Scenery.h"

#include "combat/player/HidableObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr float kHalfTurnSeconds = 15;
}  // namespace

void Windmill::OnCreate() {
    gameObject->SetForward(-kRight);
    // Each loop adds another 180 degrees to the last, so a full turn takes 30 seconds without a
    // jump back.
    TweenSpin(*propeler, {0, 0, 180}, kHalfTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopKind::Incremental);
}

void BigTreeVisuals::OnCreate() {
    hidableObject = gameObject->Get<HidableObject>();
    gameObject->SetPose(Position() + kForward, kNoRotation);
}

void BigTreeVisuals::OnEnable() {
    hidableObject->OnHide.Subscribe(this, [this] { SetHidden(true); });
    hidableObject->OnShow.Subscribe(this, [this] { SetHidden(false); });
}

void BigTreeVisuals::OnDisable() {
    hidableObject->OnHide.Unsubscribe(this);
    hidableObject->OnShow.Unsubscribe(this);
}

void BigTreeVisuals::SetHidden(bool hidden) const {
    trunk->shadows = leafes->shadows = hidden ? ShadowMode::ShadowsOnly : ShadowMode::On;
    cutoff->SetActive(hidden);
}

}  // namespace game
