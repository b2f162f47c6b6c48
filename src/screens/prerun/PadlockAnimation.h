/*
 * Declares the padlock's two states, idle and opening, which share one player; the clips and the
 * player must be assigned before either is played.
 */
#pragma once

#include "app/Prelude.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

namespace game {

class PadlockAnimation : public Component {
public:
    ClipPlayer* animationPlayer = nullptr;
    const AnimationClip* openClip = nullptr;
    const AnimationClip* idleClip = nullptr;

    void PlayUnlockAnimation() const;
    void PlayIdleAnimation() const;
};

}  // namespace game
