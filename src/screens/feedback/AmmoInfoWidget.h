#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

namespace game {

/// The rounds left in the clip, shown at night.
class AmmoInfoWidget : public Component {
public:
    Text* ammoInfo = nullptr;
    const AnimationClip* openAmmoInfo = nullptr;
    ClipPlayer* animationPlayer = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void OnCreate() override;

private:
    void WriteText() const;
    void OnDusk() const;
    void OnDawn() const;
};

}  // namespace game
