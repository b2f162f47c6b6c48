#include "screens/hud/HudKit.h"

#include "app/camera/CameraRigManager.h"
#include "app/sound/AudioDB.h"
#include "engine/render/Camera.h"

namespace game {

void TiltToCamera(GameObject& object) {
    const Game* game = Game::Current();
    if (!game || !game->CameraRigManager || !game->CameraRigManager->Camera) return;
    object.SetEuler({game->CameraRigManager->Camera->gameObject->EulerAngles().x, 0, 0});
}

void ShowRefusal(RectTransform& badge, CanvasGroup& group, float endScale, float seconds) {
    ResetScale(*badge.gameObject);
    group.alpha = 1;
    TweenScale(*badge.gameObject, endScale, seconds).SetEase(Ease::InSine).InRealTime();
    Refade(group, 0, seconds).InRealTime();
    Sounds().cannotAfford.Play2D();
}

}  // namespace game
