#pragma once

#include <vector>

#include "content/clips/ClipKit.h"

namespace game::content {

inline constexpr const char* kStandUpBelly = "StandUpBelly";
inline constexpr const char* kStandUpBack = "StandUpBack";

/// A looping gait, and the ground speed at which its feet do not slide.
struct RunClip {
    AnimationClip clip;
    float speed = 1;
};

/// How one kind moves. `ready` is the posture that every action starts from and comes back to.
struct EnemyMoves {
    Pose ready;
    std::vector<RunClip> runs;
    /// Whole-body and upper-body actions. Each is started by the trigger of its clip's name.
    std::vector<AnimationClip> actions;
    std::vector<AnimationClip> armActions;
};

EnemyMoves ShamblerMoves();
EnemyMoves HealerMoves();
EnemyMoves ThrowerMoves();
EnemyMoves SmasherMoves();
EnemyMoves ExploderMoves();
EnemyMoves CrawlerMoves();

// What the kinds share, each fitted to a kind's posture.
AnimationClip StandClip(const Pose& ready);
/// `side`, from -1 to 1, is the shoulder that is knocked back.
AnimationClip FlinchClip(const Pose& ready, float side);
AnimationClip StandUpFromBellyClip(const Pose& ready);
AnimationClip StandUpFromBackClip(const Pose& ready);
/// `bodyAt` gives everything but the legs.
RunClip Run(float seconds, const Gait& gait, const Function<Pose(float phase)>& bodyAt);
/// The pose with its torso and head turned further, by Euler angles.
Pose Bent(const Pose& pose, Vec3 torso, Vec3 head = kZero);

}  // namespace game::content
