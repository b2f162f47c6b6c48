/*
 * Turns calls on a small handle into changes of the pooled state behind it. Each setter goes
 * through Edit, which looks the state up anew and does nothing once the tween has ended. A
 * sequence is itself a pooled tween of length 0 that grows as children are inserted; Append and
 * Join both end in Insert.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

template <class Change>
Tween Edit(Tween tween, Change change) {
    if (TweenState* state = Use<Tweens>().Find(tween)) change(*state);
    return tween;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Edit(*this, [&](TweenState& state) { state.settings.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit(*this, [&](TweenState& state) { state.settings.delay = seconds; });
}

Tween Tween::InRealTime() const {
    return Edit(*this, [](TweenState& state) { state.settings.realTime = true; });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return Edit(*this, [&](TweenState& state) {
        state.settings.loops = count;
        state.settings.loopKind = kind;
    });
}

Tween Tween::OnComplete(Callback callback) const {
    return Edit(*this, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::Active() const { return Use<Tweens>().Find(*this) != nullptr; }

void Tween::Kill(bool complete) const {
    Edit(*this, [&](TweenState& state) { Use<Tweens>().Kill(state, complete); });
}

Sequence::Sequence(const Object* target) : Tween(Use<Tweens>().Create(target, 0)) {
    Edit(*this, [](TweenState& state) { state.settings.motion = TweenState::Motion::Sequence; });
}

Sequence& Sequence::Append(Tween tween) {
    // Moves the mark to the present end before joining, so later Join calls share this tween's
    // start.
    Edit(*this, [](TweenState& state) { state.settings.lastAppendedAt = state.settings.duration; });
    return Join(tween);
}

Sequence& Sequence::Join(Tween tween) {
    Edit(*this, [&](TweenState& state) { Insert(state.settings.lastAppendedAt, tween); });
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    TweenState* sequence = Use<Tweens>().Find(*this);
    TweenState* child = Use<Tweens>().Find(tween);
    if (!sequence || !child) return *this;
    // Update skips nested tweens; from here on the sequence drives the child.
    child->settings.nested = true;
    // The child's delay and length are read here, once, so set its delay and loops before
    // inserting it. Inserted at 2 with a delay of 0.5 and two loops of 1 second, it starts at 2.5
    // and stretches the sequence to at least 4.5.
    child->settings.startsAt = atSeconds + child->settings.delay;
    sequence->settings.duration = std::max(sequence->settings.duration, child->settings.startsAt + child->Length());
    sequence->children.push_back(tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Use<Tweens>().Create(nullptr, seconds)); }

Sequence& Sequence::AppendCallback(Callback callback) {
    return Append(Use<Tweens>().Create(nullptr, 0).OnComplete(std::move(callback)));
}

void KillTweens(const Object* target) {
    // To KillByTarget null means every tween, so a null target must stop here.
    if (target) Use<Tweens>().KillByTarget(target);
}

void KillAllTweens() { Use<Tweens>().KillByTarget(nullptr); }

Tween TweenVector(const Object* target, Function<Vec4()> read, Function<void(Vec4)> write, Vec4 to, float seconds) {
    return Edit(Use<Tweens>().Create(target, seconds), [&](TweenState& state) {
        state.read = std::move(read);
        state.write = std::move(write);
        state.settings.to = to;
    });
}

}  // namespace engine
