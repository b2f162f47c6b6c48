/*
 * Switches a padlock between its idle and its opening clip. Each method stops the other clip
 * first, so the two don't play together.
 */
#include "screens/prerun/PadlockAnimation.h"

#include "app/sound/AudioDB.h"
#include "engine/animation/ClipPlayer.h"

namespace game {

void PadlockAnimation::PlayUnlockAnimation() const {
    Sounds().padlockUnlock.Play2D();
    animationPlayer->Stop(idleClip);
    animationPlayer->Play(openClip);
}

void PadlockAnimation::PlayIdleAnimation() const {
    animationPlayer->Stop(openClip);
    animationPlayer->Play(idleClip);
}

}  // namespace game
