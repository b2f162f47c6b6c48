/*
 * Steers the view by priority: one virtual camera gets 1 and the others 0, as the day cycle, the
 * focus point or the trigger volume asks. A shake tweens the noise amplitude of whichever camera
 * the brain reports as active. All shakes share one tween, so a new one ends the last, and those
 * that take a distance weaken linearly until they vanish at the reach.
 */
#include "app/camera/CameraRigManager.h"

#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {
constexpr float kShakeReach = 10;  // units from the character
}

void CameraRigManager::Init() {
    Camera = cameraBrain->OutputCamera();
    Scene::Ready(this, [this] {
        // Without a current game nothing is subscribed, and the priorities change only through
        // direct calls.
        if (!Game::Current()) return;
        DayNightManager& cycle = *Game::Current()->dayNightManager;
        cycle.OnDayStarted.Subscribe(this, [this] { SetActiveVirtualCamera(kDayCamera); });
        // The night camera takes over when the transition starts, not when it ends.
        cycle.OnDayToNightTransitionStarted.Subscribe(this, [this] { SetActiveVirtualCamera(kNightCamera); });
    });
}

void CameraRigManager::SetActiveVirtualCamera(int cameraIndex) {
    // An index that matches no camera leaves every priority at 0.
    for (size_t i = 0; i < virtualCameras.size(); ++i) virtualCameras[i]->priority = int(int(i) == cameraIndex);
}

void CameraRigManager::ShakeActiveCamera(Ease inEase, float shakeIntensity, float duration) {
    VirtualCamera* camera = cameraBrain->ActiveVirtualCamera();
    if (!camera) return;
    // Otherwise the old tween would go on writing the amplitude that the new one is raising.
    shakeTween.Kill();
    // The killed shake may have been on the other camera, which would tremble for ever.
    for (VirtualCamera* other : virtualCameras) {
        if (other != camera) other->noiseAmplitude = 0;
    }
    shakeTween = TweenField(camera, camera->noiseAmplitude, shakeIntensity, duration / 2).SetEase(inEase);
    // The fall takes the place of the finished rise in shakeTween, so that a shake arriving during
    // the fall can kill it too.
    shakeTween.OnComplete([this, camera, duration] {
        shakeTween = TweenField(camera, camera->noiseAmplitude, 0, duration / 2).SetEase(Ease::OutSine);
    });
}

void CameraRigManager::ShakeExplosion(float distanceToPlayer) {
    // At distance 4 the intensity is (10 - 4) * 0.3 = 1.8. From 10 on nothing new starts, and a
    // shake already running goes on.
    if (distanceToPlayer < kShakeReach) ShakeActiveCamera(Ease::OutSine, (kShakeReach - distanceToPlayer) * 0.3F, 0.5F);
}

void CameraRigManager::ShakeGroundSlam(float distanceToPlayer) {
    // Stronger than an explosion at the same distance: 4 units away gives 6 * 0.5 = 3.
    if (distanceToPlayer < kShakeReach) ShakeActiveCamera(Ease::OutSine, (kShakeReach - distanceToPlayer) * 0.5F, 0.6F);
}

void CameraRigManager::ShakeDamageTaken() { ShakeActiveCamera(Ease::OutSine, 6, 0.15F); }

void CameraFocusPoint::Init() {
    CameraRigManager& rig = *Game::Current()->CameraRigManager;
    rig.SetActiveVirtualCamera(CameraRigManager::kNightCamera);
    rig.GetVirtualCamera(CameraRigManager::kNightCamera).follow = gameObject;
}

void CameraFocusPoint::OnFrame() {
    if (!Game::Current()) return;
    const PlayerBehaviour& player = *Game::Current()->playerBehaviour;
    gameObject->SetPosition(player.Position() + player.Forward());
}

void CinematicTrigger::OnTriggerEnter(Collider& other) {
    // Colliders whose own object carries no PlayerBehaviour are ignored.
    if (other.gameObject->Get<PlayerBehaviour>()) Game::Current()->CameraRigManager->StartCinematic();
}

}  // namespace game
