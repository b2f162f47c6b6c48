#pragma once

#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

/// One pooled tween. Internal to this folder.
struct TweenState {
    enum class Motion : uint8_t { To, TurnTo, By, Punch, Sequence };

    struct Settings {
        Motion motion = Motion::To;
        Ease ease = Ease::OutQuad;
        LoopKind loopKind = LoopKind::Restart;
        bool alive = false;
        bool realTime = false;
        bool nested = false;
        bool begun = false;
        bool owned = false;
        int loops = 1;
        int cycle = 0;
        float duration = 0;
        float delay = 0;
        double elapsed = 0;
        Ref<const Object> target;
        Vec4 from{0};
        Vec4 to{0};
        int swings = 0;            // punch
        float elasticity = 0;      // punch
        float lastAppendedAt = 0;  // sequence
        float startsAt = 0;        // within its sequence
        float shownAt = -1;        // within its sequence
    } settings;

    Function<Vec4()> read;
    Function<void(Vec4)> write;
    Callback onComplete;
    /// A path's samples, with the distance along it in w.
    std::vector<Vec4> path;
    std::vector<Tween> children;
    uint32_t generation = 1;

    /// Without its delay; a tween that loops for ever counts once.
    float Length() const { return settings.duration * float(std::max(settings.loops, 1)); }
    /// Writes the value at t in [0, 1] of one cycle.
    void Apply(float t);
};

/// Steps every tween in the order it was made.
class Tweens : public System {
public:
    Tweens();
    Tween Create(const Object* target, float seconds);
    /// Null once the tween has ended.
    TweenState* Find(Tween tween);
    void Kill(TweenState& state, bool complete);
    /// Null kills all.
    void KillByTarget(const Object* target);

private:
    void Update();
    /// Shows the tween `time` seconds after its delay; true at or past its end.
    bool Seek(TweenState& state, double time);
    void Show(TweenState& state, float t);
    void SeekChildren(TweenState& sequence, float time);

    std::deque<TweenState> pool;  // never moves a state, so callbacks may make tweens
    std::vector<uint32_t> running;
    std::vector<uint32_t> spare;
};

}  // namespace engine
