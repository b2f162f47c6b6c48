#pragma once

#include "app/Prelude.h"

namespace game {

/// Hosts the routines that must outlive their callers' activity, and scenes.
class CoroutineManager : public Component {
public:
    static CoroutineManager& Create(GameObject& parent);
    RoutineHandle Begin(Routine routine) { return StartRoutine(std::move(routine)); }
    void Begin(Routine routine, RoutineHandle& handle) { handle = Begin(std::move(routine)); }
    /// Stops the routine and empties the handle.
    static void Stop(RoutineHandle& handle);
};

/// One-shot callbacks. Each still runs when its owner is merely inactive, and is dropped when the owner is
/// destroyed. Name as owner whatever the callback uses; null is for one that uses nothing that can die.
namespace Async {

/// Real time.
RoutineHandle Delay(const Object* owner, float duration, Callback callback);
/// Game time: stands still while the game is paused.
RoutineHandle DelayScaledTime(const Object* owner, float duration, Callback callback);
/// At the end of this frame.
void SkipFrame(const Object* owner, Callback callback);
void WaitUntil(const Object* owner, Function<bool()> condition, Callback callback);

}  // namespace Async

/// Tweens that are killed together.
class TweenGroup {
public:
    void Add(Tween tween) { group.push_back(tween); }
    void Kill(bool complete = false);

private:
    std::vector<Tween> group;
};

}  // namespace game
