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

/// The recharge dial of the character's special skill.
class CharacterSkillInfoWidget : public Component {
public:
    Image* skillIcon = nullptr;
    Image* progressImage = nullptr;
    Text* timerText = nullptr;
    const AnimationClip* openInfoClip = nullptr;
    ClipPlayer* animationPlayer = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    CanvasGroup* characterSkillCanvasGroup = nullptr;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnDusk();
    void OnDawn() const;

    bool showing = false;
};

}  // namespace game
