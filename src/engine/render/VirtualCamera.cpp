/*
 * Enabled cameras list themselves with the scene, and Track eases the object towards its target by
 * a share of the gap that follows elapsed time, whatever the frame rate.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/RenderScene.h"

namespace engine {
namespace {
constexpr float kGapLeft = 0.01F;  // the share of the gap that remains after `damping` seconds
}

void VirtualCamera::OnEnable() { Use<RenderScene>().virtualCameras.push_back(this); }

void VirtualCamera::OnDisable() {
    std::erase(Use<RenderScene>().virtualCameras, this);
    Snap();
}

void VirtualCamera::Frame(float pitch, float distance) {
    const Quat rotation = Euler(pitch, 0, 0);
    gameObject->SetRotation(rotation);
    followOffset = rotation * kForward * -distance;
}

void VirtualCamera::Track(float seconds) {
    if (!follow) return;
    const Vec3 goal = follow->Position() + followOffset;
    const bool lags = followed.Get() == follow.Get() && damping > 0;
    // With damping 1, half a second leaves 0.01^0.5 = 0.1 of the gap.
    gameObject->SetPosition(lags ? Lerp(goal, Position(), std::pow(kGapLeft, seconds / damping)) : goal);
    followed = follow;
}

}  // namespace engine
