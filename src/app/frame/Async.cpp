/*
 * Builds the one-shot callbacks from a single coroutine that waits and then calls. It runs on the
 * application's CoroutineManager, so the owner serves only as a sign of life, not as host.
 */
#include "app/frame/Async.h"

#include "app/frame/App.h"

namespace game {
namespace {

Routine CallAfter(Wait wait, Ref<const Object> owner, bool owned, Callback callback) {
    co_await std::move(wait);
    // A null owner and a destroyed one both leave the reference empty; the flag tells them apart,
    // so only the latter drops the callback.
    if (callback && (owner || !owned)) callback();
}

RoutineHandle Schedule(const Object* owner, Wait wait, Callback callback) {
    // Without a manager the callback is dropped and the handle is empty.
    if (!App::CoroutineManager) return {};
    return App::CoroutineManager->Begin(CallAfter(std::move(wait), owner, owner != nullptr, std::move(callback)));
}

}  // namespace

CoroutineManager& CoroutineManager::Create(GameObject& parent) {
    return parent.AddChild("CoroutineManager").Add<CoroutineManager>();
}

void CoroutineManager::Stop(RoutineHandle& handle) { handle.Stop(); }

RoutineHandle Async::Delay(const Object* owner, float duration, Callback callback) {
    return Schedule(owner, RealSeconds(duration), std::move(callback));
}

RoutineHandle Async::DelayScaledTime(const Object* owner, float duration, Callback callback) {
    return Schedule(owner, Seconds(duration), std::move(callback));
}

void Async::SkipFrame(const Object* owner, Callback callback) { Schedule(owner, EndOfFrame(), std::move(callback)); }

void Async::WaitUntil(const Object* owner, Function<bool()> condition, Callback callback) {
    // The condition may use the owner too.
    const auto due = [alive = Ref<const Object>(owner), owner, condition = std::move(condition)] {
        // A destroyed owner ends the wait without touching the condition, and CallAfter then drops
        // the callback.
        return (owner && !alive) || condition();
    };
    Schedule(owner, Until(due), std::move(callback));
}

void TweenGroup::Kill(bool complete) {
    // The list is emptied before the first kill, so tweens added during the loop do not disturb
    // it.
    for (const Tween tween : std::exchange(group, {})) tween.Kill(complete);
}

}  // namespace game
