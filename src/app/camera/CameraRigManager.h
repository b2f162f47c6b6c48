#pragma once

#include <vector>

#include "app/Prelude.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Chooses among the scene's virtual cameras, and shakes the chosen one.
class CameraRigManager : public Component {
public:
    static constexpr int kNightCamera = 0;
    static constexpr int kDayCamera = 1;

    std::vector<VirtualCamera*> virtualCameras;
    CameraBrain* cameraBrain = nullptr;
    /// The rendering camera, from Init on.
    engine::Camera* Camera = nullptr;

    void Init();
    void SetActiveVirtualCamera(int cameraIndex);
    VirtualCamera& GetVirtualCamera(int cameraIndex) const { return *virtualCameras.at(cameraIndex); }
    void StartCinematic() { SetActiveVirtualCamera(kDayCamera); }

    /// Rises for half the duration and falls for the other half, in game time.
    void ShakeActiveCamera(Ease inEase, float shakeIntensity, float duration);
    void ShakeExplosion(float distanceToPlayer);
    void ShakeGroundSlam(float distanceToPlayer);
    void ShakeDamageTaken();

private:
    Tween shakeTween;
};

/// What the run's cameras follow: a point one unit ahead of the character.
class CameraFocusPoint : public Component {
public:
    void Init();
    void OnFrame() override;
};

/// A trigger volume that switches to the second camera when the character walks in.
class CinematicTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
