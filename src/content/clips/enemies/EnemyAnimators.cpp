/*
 * Assembles an animation controller for each kind of enemy out of that kind's moves. The base
 * layer holds standing, the gaits, the whole-body actions and, for kinds that can fall, getting
 * up. A second layer, masked to the upper body, plays flinches and arm actions over it.
 * Transitions read movement and variation parameters, and actions start on triggers that share
 * their clip's name, so renaming a clip renames its trigger.
 */
#include "content/clips/enemies/EnemyAnimators.h"

#include "combat/enemies/EnemyAnimationController.h"
#include "content/clips/enemies/EnemyClips.h"
#include "engine/animation/Animator.h"

namespace game::content {
namespace {
// Ground speeds. The gap keeps a jostled enemy from flickering between standing and running.
constexpr float kSetOffPace = 0.5F;
// At a pace of 0.4 a running enemy keeps running and a standing one stays put.
constexpr float kHaltPace = 0.25F;

void AddGaits(AnimatorLayer& base, const EnemyMoves& moves) {
    AnimatorState& stand = base.State("Stand", StandClip(moves.ready));
    for (int variation = 0; variation < int(moves.runs.size()); ++variation) {
        const RunClip& run = moves.runs[size_t(variation)];
        const NameId name("Run" + std::to_string(variation));
        stand.To(name, {Equals("RunningVariation", variation), Above("MoveSpeed", 0), Above("Pace", kSetOffPace)});
        // Playback follows the pace, so the feet keep up with the ground: a gait made for 1.25
        // plays at double speed at 2.5. A gait's speed must not be 0.
        base.State(name, run.clip).SpeedFrom("Pace", 1 / run.speed).To("Stand", {Below("Pace", kHaltPace)}, 0.2F);
    }
}

void AddAction(AnimatorLayer& base, const AnimationClip& clip) {
    const NameId name(clip.name);
    AnimatorState& state = base.State(name, clip);
    base.FromAnyState(name, {Triggered(name)});
    if (name == NameId("Death")) {
        state.Final().OnEnter(
            [](Animator& animator) { animator.gameObject->GetInParents<UpperBodyController>()->OnDeadStateStarted(); });
    } else if (name != NameId("ExplodeAttack")) {
        state.Then("Stand");
    }
}

void AddUpperBody(AnimatorController& controller, const EnemyMoves& moves) {
    AnimatorLayer& upper = controller.AddLayer(0, UpperBodyMask());
    AnimatorState& idle = upper.State("Idle");
    AnimatorState& flinch = upper.Blend(
        "Flinch", "TakeHitVariation",
        {{FlinchClip(moves.ready, -1), 0}, {FlinchClip(moves.ready, 0), 1}, {FlinchClip(moves.ready, 1), 2}});
    for (const AnimationClip& clip : moves.armActions) {
        const NameId name(clip.name);
        upper.State(name, clip).Then("Idle", 0.08F);
        // Arm actions start from idling or flinching, not from one another. A hit is likewise
        // heeded in those two states alone, so it does not cut an arm action short.
        for (AnimatorState* from : {&idle, &flinch}) from->To(name, {Triggered(name)}, 0.08F);
    }
    for (AnimatorState* from : {&idle, &flinch}) from->To("Flinch", {Triggered("HitTaken")}, 0.04F);
    flinch.Then("Idle", 0.12F, 0.85F);
}

enum class Falls { No, Yes };

template <EnemyMoves (*MovesOf)()>
const EnemyAnimator& Cached(Falls falls) {
    // Each moves function has its own static, so `falls` counts only at the first call for that
    // function.
    static const EnemyAnimator animator = [falls] {
        const EnemyMoves moves = MovesOf();
        EnemyAnimator made{.runVariations = int(moves.runs.size())};
        AnimatorLayer& base = made.controller.AddLayer();
        AddGaits(base, moves);
        for (const AnimationClip& action : moves.actions) AddAction(base, action);
        if (falls == Falls::Yes) {
            for (const AnimationClip& clip : {StandUpFromBellyClip(moves.ready), StandUpFromBackClip(moves.ready)}) {
                base.State(NameId(clip.name), clip).Then("Stand");
            }
        }
        AddUpperBody(made.controller, moves);
        return made;
    }();
    return animator;
}
}  // namespace

const EnemyAnimator& AnimatorOf(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::healer: return Cached<HealerMoves>(Falls::Yes);
        case EnemyKind::thrower: return Cached<ThrowerMoves>(Falls::Yes);
        case EnemyKind::smasher: return Cached<SmasherMoves>(Falls::No);
        case EnemyKind::exploder: return Cached<ExploderMoves>(Falls::No);
        case EnemyKind::crawler: return Cached<CrawlerMoves>(Falls::No);
        default: return Cached<ShamblerMoves>(Falls::Yes);
    }
}

}  // namespace game::content
