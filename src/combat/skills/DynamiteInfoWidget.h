#pragma once

#include "app/Prelude.h"

namespace engine {
class AnimationClip;
class CanvasGroup;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class DynamyteRecharger;

/// Counts down to the next throw of dynamite, at night.
class DynamiteInfoWidget : public Component {
public:
    /// Found in the scene when left empty.
    Ref<DynamyteRecharger> recharger;
    Image* progressImage = nullptr;
    Text* timerText = nullptr;
    const AnimationClip* openDynamyteInfo = nullptr;
    ClipPlayer* animationPlayer = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    bool unlocked = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void Subscribe();
    void OnDusk();
    void OnDawn();
};

}  // namespace game
