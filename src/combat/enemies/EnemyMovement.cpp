/*
 * Drives an enemy's path agent towards the player and keeps the animator in step with it. Frames
 * do nothing until Setup has supplied the enemy. After that, a frame decides whether the body may
 * navigate, counts down to the next path search, and moves a body elsewhere if it is stuck out of
 * sight. RefreshPath chooses the timing and HeadOff does the search, asking GetMoveToPoint where
 * to go; subclasses change the behaviour through these virtual steps.
 */
#include "combat/enemies/EnemyMovement.h"

#include "app/frame/Constants.h"
#include "app/run/DifficultyManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/player/PlayerMovement.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {
constexpr float kHealerSlowdown = 0.75F;
constexpr float kCrossbowSlowdownStep = 0.05F;
constexpr float kCrossbowSlowest = 0.8F;

constexpr float kCatchUpDistance = 12;
constexpr float kCatchUpSpeed = 1.3F;
constexpr float kCatchUpInterval = 0.8F;

constexpr float kShortestLead = 4;
constexpr float kLongestLead = 10;
constexpr size_t kLargestUnleadingCrowd = 5;
constexpr float kHeadOnAngle = 120;

constexpr float kSightHeight = 0.5F;
constexpr float kSightStart = 0.5F;  // ahead of the enemy, clear of its own collider
constexpr float kSightSlack = 2;     // more than that start and the player's girth together
constexpr float kFullStrideSight = 6;

constexpr float kStuckSpeed = 0.3F;
constexpr float kStuckTime = 3;
constexpr float kPaceResponse = 10;  // per second

// Near enemies search more often: 0.1 seconds below 2 units, about 0.52 at 5 units (5 / 12 + 0.1),
// and 1.3 beyond 8.
float PathInterval(float distance) {
    if (distance < 2) return 0.1F;
    return distance > 8 ? 1.3F : distance / 12 + 0.1F;
}

// Turning slowly at close quarters lets the player slip round.
float TurnSpeed(float distance) {
    if (distance < 0.6F) return 5;
    return distance < 1 ? 20 : 120;
}
}  // namespace

void EnemyMovement::Setup(EnemyBehaviour* enemy) {
    healerSlowdownPenaltyMultiplier = 1;
    crossbowProjectileMovementSlowdownMultiplier = 1;
    enemyBehaviour = enemy;
    // The speed is worked out from both multipliers and the enemy's config, so those are set
    // first. Otherwise a reused body would start its new life slowed.
    aiPath->maxSpeed = GetModifiedMoveSpeed();
    forceStopNavigation = false;
    animator->SetInteger("RunningVariation", Random::Range(0, runVariationsCount));
}

float EnemyMovement::GetModifiedMoveSpeed() const {
    const float base = enemyBehaviour->config->moveSpeed;
    const auto bonus = float(Game::Current()->difficultyManager->GetEnemyMoveSpeedIncrease(base));
    // The bonus is added before the slowdowns, so they reduce it too: base 4, bonus 1, healer and
    // one crossbow step give 5 * 0.75 * 0.95, about 3.56.
    return (base + bonus) * healerSlowdownPenaltyMultiplier * crossbowProjectileMovementSlowdownMultiplier;
}

void EnemyMovement::SetupSlowDownEffect(bool isHealer, bool isCrossbow) {
    // The marker call must precede the change, since it shows nothing once either multiplier is
    // below 1; that keeps it to one marker a life. The healer's slowdown is set, not multiplied,
    // so it does not stack. Crossbow steps do, from 1 down to about 0.8, after which a fifth
    // changes nothing.
    if (isHealer) {
        ShowSlowMarker();
        healerSlowdownPenaltyMultiplier = kHealerSlowdown;
    }
    if (isCrossbow && crossbowProjectileMovementSlowdownMultiplier > kCrossbowSlowest) {
        ShowSlowMarker();
        crossbowProjectileMovementSlowdownMultiplier -= kCrossbowSlowdownStep;
    }
}

void EnemyMovement::ShowSlowMarker() {
    if (healerSlowdownPenaltyMultiplier < 1 || crossbowProjectileMovementSlowdownMultiplier < 1) return;
    run::Effects().Take<SpeedDebuffVFX>().Setup(*enemyBehaviour);
}

void EnemyMovement::ForceEnableNavigation() {
    if (!enemyBehaviour->Alive()) return;
    forceStopNavigation = false;
    // The next navigating frame takes this below zero and searches at once, unless an attack is
    // still on.
    pathRecalculateTimer = 0;
}

bool EnemyMovement::CanSeePlayer(float distance) const {
    const Vec3 toPlayer = run::Player().Position() - Position();
    // Spares the ray when the player is too far off: a sight of 6 gives up beyond 8. A zero vector
    // would give the ray no direction.
    if (Length(toPlayer) > distance + kSightSlack || IsZero(toPlayer)) return false;
    const auto hit = Physics::Raycast({Position() + kUp * kSightHeight + Forward() * kSightStart, toPlayer}, distance);
    // The first thing hit must be the player, so anything in between blocks the view.
    return hit && hit->collider->Layer() == Constants::PLAYER;
}

bool EnemyMovement::CanNavigate() const {
    return run::Player().Alive() && enemyBehaviour->ragdollBehaviour->Standing() && enemyBehaviour->Alive() &&
           !forceStopNavigation;
}

void EnemyMovement::OnFrame() {
    if (!Game::Current() || !enemyBehaviour) return;
    const bool navigating = CanNavigate();
    // One that stands to attack keeps its room, or the crowd would walk through it.
    if (rvoController) rvoController->SetEnabled(navigating || (forceStopNavigation && enemyBehaviour->Alive()));
    aiPath->canMove = aiPath->canRotate = navigating;
    if (navigating) {
        pathRecalculateTimer -= Time::Delta();
        // The timer keeps falling during an attack, so a search that came due then happens as soon
        // as the attack ends.
        if (pathRecalculateTimer < 0 && !enemyBehaviour->isAttacking) RefreshPath();
    }
    animator->SetFloat("MoveSpeed", GetMoveSpeed());
    // "MoveSpeed" says whether it wants to run; "Pace" keeps the feet in step with the ground.
    pace = Lerp(pace, navigating ? Length(aiPath->Velocity()) : 0, Time::Delta() * kPaceResponse);
    animator->SetFloat("Pace", pace);
    ProcessStuck();
}

// In sight of the player this is the full modified speed. Otherwise it is the avoidance speed as a
// share of maxSpeed, or 0 without a controller.
float EnemyMovement::GetMoveSpeed() const {
    if (!run::Player().Alive()) return 0;
    if (seesPlayer) return GetModifiedMoveSpeed();
    return rvoController && aiPath->maxSpeed > 0 ? rvoController->CalculatedSpeed() / aiPath->maxSpeed : 0;
}

void EnemyMovement::RefreshPath() {
    const float distance = enemyBehaviour->DistanceToPlayer();
    HeadOff(distance, PathInterval(distance));
    aiPath->rotationSpeed = TurnSpeed(distance);
}

void EnemyMovement::HeadOff(float distanceToPlayer, float interval) {
    aiPath->destination = GetMoveToPoint(distanceToPlayer);
    aiPath->SearchPath();
    seesPlayer = CanSeePlayer(kFullStrideSight);
    const bool catchingUp = distanceToPlayer > kCatchUpDistance;
    // A slowdown gained since the last search reaches the agent here, not at the moment of the
    // hit.
    aiPath->maxSpeed = GetModifiedMoveSpeed() * (catchingUp ? kCatchUpSpeed : 1);
    // Beyond 12 units the caller's interval is replaced: at 15 units PathInterval asks for 1.3
    // seconds, but 0.8 is used.
    pathRecalculateTimer = catchingUp ? kCatchUpInterval : interval;
}

// A crowd heads for where a running player is going to be.
Vec3 EnemyMovement::GetMoveToPoint(float distanceToPlayer) const {
    const Vec3 player = run::Player().Position();
    if (distanceToPlayer <= kShortestLead || run::Enemies().aliveEnemies.size() <= kLargestUnleadingCrowd)
        return player;
    const Vec3 heading = run::Player().playerMovement->InputDirection();
    // Heading and facing this far opposed mean that the player is running at the enemy, and a
    // point ahead of the player could lie behind it.
    if (Angle(heading, Forward()) >= kHeadOnAngle) return player;
    // The lead grows with the distance up to a limit: 7 units away aims 7 ahead, 15 units away
    // aims 10 ahead.
    return player + heading * std::clamp(distanceToPlayer, kShortestLead, kLongestLead);
}

void EnemyMovement::ProcessStuck() {
    // A corpse stays where it fell.
    if (enemyBehaviour->IsVisibleByPlayer() || !enemyBehaviour->Alive()) return;
    // Being seen pauses this count without clearing it, while one frame of real movement out of
    // sight sets it back to zero.
    stuckTimer = Length(aiPath->Velocity()) < kStuckSpeed ? stuckTimer + Time::Delta() : 0;
    if (stuckTimer < kStuckTime) return;
    stuckTimer = 0;
    aiPath->Teleport(run::Enemies().GetRandomSpawnPosition());
}

void SmasherEnemyMovement::RefreshPath() {
    const float distance = enemyBehaviour->DistanceToPlayer();
    // At 11 units this searches after 0.6 seconds, but past 12 HeadOff puts its own 0.8 in place.
    // The agent's turning speed is left as it is.
    HeadOff(distance, distance > 10 ? 0.6F : 0.1F);
}

Vec3 SmasherEnemyMovement::GetMoveToPoint(float /*distanceToPlayer*/) const { return run::Player().Position(); }

}  // namespace game
