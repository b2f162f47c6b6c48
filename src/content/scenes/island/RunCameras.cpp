#include "app/camera/CameraRigManager.h"
#include "app/run/Game.h"
#include "combat/player/HidableObject.h"
#include "content/scenes/island/Island.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace game::content {
namespace {

/// `setBack` moves the picture towards the camera, which otherwise sees far less behind the character than ahead.
VirtualCamera& AddFollowCamera(GameObject& rig, const char* name, GameObject& focus, float pitch, float distance,
                               float setBack) {
    auto& camera = rig.AddChild(name).Add<VirtualCamera>();
    camera.follow = &focus;
    camera.Frame(pitch, distance);
    camera.followOffset.z -= setBack;
    return camera;
}

}  // namespace

void AddRunCameras(Game& game) {
    GameObject& root = game.gameObject->AddChild("CameraRig");
    GameObject& focus = root.AddChild("Focus");
    game.cameraFocusPoint = &focus.Add<CameraFocusPoint>();

    GameObject& lens = root.AddChild("Camera");
    auto& camera = lens.Add<Camera>();
    camera.nearPlane = 2;
    lens.Add<HidableObjectHandler>();
    game.uiCamera = &camera;

    auto& rig = root.Add<CameraRigManager>();
    rig.cameraBrain = &lens.Add<CameraBrain>();
    rig.cameraBrain->blendSeconds = 2.5F;
    // By night the gun's whole range is in the picture, and most of the ring where enemies appear is not.
    rig.virtualCameras = {&AddFollowCamera(root, "NightCamera", focus, 53, 26, 1.3F),
                          &AddFollowCamera(root, "DayCamera", focus, 48, 20, 0)};
}

}  // namespace game::content
