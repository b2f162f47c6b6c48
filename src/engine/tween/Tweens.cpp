/*
 * Owns the pooled tweens and steps them once per tween stage. Update advances each top-level
 * tween's clock, Seek turns that time into a cycle and a position within it, and Show either
 * writes the value or passes the time on to a sequence's children, which come back through Seek.
 * Killing merely marks a state; its slot is freed at the end of Update, when a raised generation
 * makes old handles invalid.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
// A tween of a whole number of frames must not lose a frame to rounding.
constexpr double kTimeTolerance = 1e-5;

// `owned` tells a tween whose target is gone from one that never had a target.
bool Orphaned(const TweenState& state) { return state.settings.owned && !state.settings.target; }
}  // namespace

Tweens::Tweens() {
    RunAt(Stage::Tweens, [this] { Update(); });
}

Tween Tweens::Create(const Object* target, float seconds) {
    if (spare.empty()) {
        spare.push_back(uint32_t(pool.size()));
        pool.emplace_back();
    }
    Tween tween;
    tween.slot = running.emplace_back(spare.back());
    spare.pop_back();
    TweenState& state = pool[tween.slot];
    // Resets every setting that the slot's last tween left behind.
    state.settings = {.alive = true, .owned = target != nullptr, .duration = std::max(seconds, 0.F), .target = target};
    tween.generation = state.generation;
    return tween;
}

TweenState* Tweens::Find(Tween tween) {
    if (tween.generation == 0 || tween.slot >= pool.size()) return nullptr;
    TweenState& state = pool[tween.slot];
    return state.generation == tween.generation && state.settings.alive && !Orphaned(state) ? &state : nullptr;
}

void Tweens::Kill(TweenState& state, bool complete) {
    // A tween that loops for ever has no end to jump to.
    if (complete && state.settings.loops != Tween::kForever) Seek(state, state.Length());
    // Marked dead before the callback runs, so a second Kill from there stops here.
    if (!std::exchange(state.settings.alive, false)) return;
    for (const Tween child : state.children) {
        if (TweenState* nested = Find(child)) Kill(*nested, false);
    }
    if (complete && state.onComplete) state.onComplete();
}

void Tweens::KillByTarget(const Object* target) {
    // Killing without completion runs no callbacks, so the list cannot change during this loop.
    for (const uint32_t slot : running) {
        TweenState& state = pool[slot];
        if (!target || state.settings.target.Get() == target) Kill(state, false);
    }
}

void Tweens::Update() {
    // Callbacks may add to the list, hence the index; the fixed count leaves new tweens for the
    // next update.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& state = pool[running[i]];
        TweenState::Settings& settings = state.settings;
        if (Orphaned(state)) Kill(state, false);
        if (!settings.alive || settings.nested) continue;
        const float delta = settings.realTime ? Time::UnscaledDelta() : Time::Delta();
        // While time stands still tweens hold, but one with neither delay nor length may still
        // finish.
        if (delta == 0 && settings.delay + settings.duration > 0) continue;
        settings.elapsed += delta;
        const double time = settings.elapsed - settings.delay;
        // Seek can run children's callbacks, and these may kill this very tween.
        if (time < 0 || !Seek(state, time) || !settings.alive) continue;
        Kill(state, false);
        if (state.onComplete) state.onComplete();
    }
    // Only here, where no callback is running, may a state's closures be dropped.
    std::erase_if(running, [this](uint32_t slot) {
        TweenState& state = pool[slot];
        if (state.settings.alive) return false;
        state.read = nullptr;
        state.write = nullptr;
        state.onComplete = nullptr;
        state.children.clear();
        ++state.generation;
        spare.push_back(slot);
        return true;
    });
}

bool Tweens::Seek(TweenState& state, double time) {
    TweenState::Settings& settings = state.settings;
    const bool ended = settings.loops != Tween::kForever && time + kTimeTolerance >= state.Length();
    const double cycles = settings.duration > 0 ? time / settings.duration : 0;
    // With a duration of 2 and three loops, time 3 is cycle 1 at t = 0.5. At the end the last
    // cycle is held at t = 1, which a yoyo of two loops shows as 0.
    const int cycle = ended ? std::max(settings.loops, 1) - 1 : int(cycles);
    const float t = ended ? 1 : float(cycles - cycle);
    const bool yoyo = settings.loopKind == LoopKind::Yoyo;
    if (cycle != settings.cycle && settings.motion == TweenState::Motion::Sequence) {
        // Finish the cycle that was under way, so that none of its steps is skipped.
        Show(state, yoyo && settings.cycle % 2 == 1 ? 0 : 1);
        for (const Tween child : state.children) {
            // Makes children count as not yet shown, so they wait for their start and complete
            // again in the new cycle. A yoyo keeps them, as it plays them backwards.
            if (TweenState* nested = Find(child); nested && !yoyo) nested->settings.shownAt = -1;
        }
    }
    settings.cycle = cycle;
    Show(state, yoyo && cycle % 2 == 1 ? 1 - t : t);
    return ended;
}

void Tweens::Show(TweenState& state, float t) {
    if (state.settings.motion == TweenState::Motion::Sequence) {
        SeekChildren(state, t * state.settings.duration);
    } else if (state.write) {
        state.Apply(t);
    }
}

void Tweens::SeekChildren(TweenState& sequence, float time) {
    for (size_t i = 0; i != sequence.children.size(); ++i) {
        TweenState* child = Find(sequence.children[i]);
        if (!child) continue;
        TweenState::Settings& settings = child->settings;
        const float since = time - settings.startsAt + float(kTimeTolerance);
        // A child not yet reached stays untouched, so its start value is not read too early. One
        // already shown is taken back to its start.
        if (since < 0 && settings.shownAt < 0) continue;
        const float local = std::clamp(since, 0.F, child->Length());
        // Stops a finished child from completing again on each update.
        if (std::exchange(settings.shownAt, local) == local) continue;
        if (Seek(*child, local) && settings.alive && child->onComplete) child->onComplete();
    }
}

}  // namespace engine
