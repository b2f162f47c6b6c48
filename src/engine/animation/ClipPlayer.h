#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Core.h"

namespace engine {

/// Plays one clip at a time on its object and that object's descendants: chests, padlocks, panels sliding in.
class ClipPlayer : public Component {
public:
    /// Starts the clip over and shows its first frame at once; null does nothing. Whatever the clip before it moved
    /// goes back to where it was built. `onEnd` runs once, when this play reaches its end.
    void Play(const AnimationClip* next, Callback onEnd = {});
    /// Stops where it is, without an end event, if this is the clip that plays.
    void Stop(const AnimationClip* which);
    void Stop() { Stop(clip); }
    bool IsPlaying(const AnimationClip* which) const { return playing && clip == which; }
    bool IsPlaying() const { return playing; }

    bool realTime = false;
    float speed = 1;
    /// Played whenever the player is enabled. Disabling it stops any clip.
    const AnimationClip* playOnEnable = nullptr;
    Event<NameId> OnClipEvent;
    /// Raised when a clip that does not loop reaches its end.
    Event<> OnClipEnded;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animations;

    struct Target {
        Ref<GameObject> object;
        Vec4 built;  // the channel's value before the clip
    };

    void Advance();
    void Bind(const AnimationClip& next);
    void Apply() const;

    const AnimationClip* clip = nullptr;
    std::vector<Target> targets;  // one for each track
    Callback ended;
    float progress = 0;  // in plays of the clip
    bool playing = false;
};

}  // namespace engine
