#pragma once

// What the source files of the HUD, its widgets and the tutorial share.
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "engine/ui/Ui.h"

namespace game {

/// Scene::Ready for an enable handler: nothing is bound for a component that has been disabled again meanwhile.
template <class Bind>
void BindWhenReady(Component& owner, Bind bind) {
    Scene::Ready(&owner, [&owner, bind] {
        if (owner.Running() && Game::Current()) bind(*Game::Current());
    });
}

/// Nearly every fade here is in-sine. `faded` is a group or a graphic.
template <class T>
Tween Fade(T& faded, float alpha, float seconds) {
    return TweenFade(faded, alpha, seconds).SetEase(Ease::InSine);
}
/// The same, in place of whatever fade is running.
template <class T>
Tween Refade(T& faded, float alpha, float seconds) {
    KillTweens(&faded);
    return Fade(faded, alpha, seconds);
}

/// Ends the object's tweens and sets its scale.
inline void ResetScale(GameObject& object, float scale = 1) {
    KillTweens(&object);
    object.SetLocalScale(scale);
}

/// Gives the object the camera's pitch. Without a camera it keeps its rotation.
void TiltToCamera(GameObject& object);

}  // namespace game
