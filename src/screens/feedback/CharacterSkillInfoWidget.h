#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

namespace game {

/// The recharge dial of the character's special skill.
class CharacterSkillInfoWidget : public Component {
public:
    Image* skillIcon = nullptr;
    Image* progressImage = nullptr;
    Text* timerText = nullptr;
    const AnimationClip* openInfoClip = nullptr;
    ClipPlayer* animationPlayer = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    CanvasGroup* characterSkillCanvasGroup = nullptr;  // a banner shown briefly at dusk
    Text* titleText = nullptr;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnDusk();
};

}  // namespace game
