#pragma once

#include <span>

#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopKind { Restart, Yoyo, Incremental };

/// A handle to a running animation of one value; empty by default, and harmless once that has ended.
/// A tween first moves at the next tween stage, and reads its start value when its delay is over. It runs
/// in game time with the out-quad ease unless told otherwise, goes on while its target is merely inactive,
/// and ends when its target is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween InRealTime() const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween OnComplete(Callback callback) const;

    bool Active() const;
    /// With `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false) const;

private:
    friend class Tweens;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Plays tweens on one timeline. The sequence's own delay, loops and time base hold for all of them.
class Sequence : public Tween {
public:
    explicit Sequence(const Object* target);
    /// After everything so far.
    Sequence& Append(Tween tween);
    /// Together with the last one appended.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
};

/// Kills, without completing them, the tweens that name this target.
void KillTweens(const Object* target);
void KillAllTweens();

/// The general form, on which the others stand.
Tween TweenVector(const Object* target, Function<Vec4()> read, Function<void(Vec4)> write, Vec4 to, float seconds);

namespace detail {
inline Vec4 Widen(float v) { return {v, 0, 0, 0}; }
inline Vec4 Widen(Vec2 v) { return {v, 0, 0}; }
inline Vec4 Widen(Vec3 v) { return {v, 0}; }
inline Vec4 Widen(Color c) { return {c.r, c.g, c.b, c.a}; }
template <class T>
T Narrow(Vec4 v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {v.x, v.y, v.z, v.w};
    } else {
        return T(v);
    }
}
}  // namespace detail

/// T is float, Vec2, Vec3 or Color, and is what `read` returns.
template <class Read, class Write, class T = std::decay_t<std::invoke_result_t<Read>>>
Tween TweenValue(const Object* target, Read read, Write write, std::type_identity_t<T> to, float seconds) {
    return TweenVector(
        target, [read] { return detail::Widen(read()); }, [write](Vec4 v) { write(detail::Narrow<T>(v)); },
        detail::Widen(to), seconds);
}

/// The field must live as long as the target.
template <class T>
Tween TweenField(const Object* target, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenValue(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

template <class Write>
Tween TweenFloat(const Object* target, float from, float to, float seconds, Write write) {
    return TweenValue(
        target, [from] { return from; }, write, to, seconds);
}

// Each of these names the object as its target.
enum Axis { kAxisX, kAxisY, kAxisZ };
Tween TweenPosition(Transform& object, Vec3 to, float seconds);
Tween TweenPosition(Transform& object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(Transform& object, Vec3 to, float seconds);
Tween TweenLocalPosition(Transform& object, Axis axis, float to, float seconds);
Tween TweenScale(Transform& object, Vec3 to, float seconds);
Tween TweenScale(Transform& object, float to, float seconds);
Tween TweenScale(Transform& object, Axis axis, float to, float seconds);
/// Each Euler angle takes the short way round.
Tween TweenRotation(Transform& object, Vec3 degrees, float seconds);
Tween TweenLocalRotation(Transform& object, Vec3 degrees, float seconds);
/// Adds to the local Euler angles, by whole turns if need be.
Tween TweenSpin(Transform& object, Vec3 degrees, float seconds);

/// A punch swings out by `punch` and settles where it began. `vibrato` is the swings per second;
/// `elasticity`, 0 to 1, is how far it swings to the other side.
Tween PunchScale(Transform& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Along a Catmull-Rom curve through two or more points, at even speed before easing. With a `lookAhead`
/// above 0 the object faces the point that far on, as a fraction of the path.
Tween TweenPath(Transform& object, std::span<const Vec3> points, float seconds, float lookAhead = 0);

}  // namespace engine
