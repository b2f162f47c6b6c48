/*
 * Copies the camera's X angle to an object and zeroes the other two, leaving early if any link to
 * the camera is null.
 */
#include "screens/hud/HudKit.h"

#include "app/camera/CameraRigManager.h"
#include "engine/render/Camera.h"

namespace game {

void TiltToCamera(GameObject& object) {
    const Game* game = Game::Current();
    if (!game || !game->CameraRigManager || !game->CameraRigManager->Camera) return;
    object.SetEuler({game->CameraRigManager->Camera->gameObject->EulerAngles().x, 0, 0});
}

}  // namespace game
