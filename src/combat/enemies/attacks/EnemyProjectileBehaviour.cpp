/*
 * Flies a thrown shot forward while bending it towards the player, until it hits something solid
 * or its time runs out. The main collider's enabled flag doubles as the flight state: Setup turns
 * it on, End turns it off, and OnFrame does nothing while it is off. Enemies in the way may be
 * hurt, but they never stop the shot.
 */
#include "combat/enemies/attacks/EnemyProjectileBehaviour.h"

#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "combat/Impacts.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {
constexpr float kFlightTime = 4;
constexpr float kTurnSpeed = 35;  // degrees a second
constexpr float kRestTime = 0.2F;

}  // namespace

void EnemyProjectileBehaviour::Setup(EnemyBehaviour& thrower) {
    // Replaces the list of the previous flight. The thrower goes in first, so its own shot passes
    // through it.
    hitEnemies.assign(1, &thrower);
    activeTimer = kFlightTime;
    mainCollider->SetEnabled(true);
    particleSystemObject->SetActive(true);
}

void EnemyProjectileBehaviour::OnFrame() {
    if (!mainCollider->Enabled()) return;
    const Vec3 toPlayer = Flat(run::Player().Position() - Position());
    // A zero direction gives nothing to look along, so the shot then keeps its heading. At 35
    // degrees a second for 4 seconds, it can turn by about 140 degrees in a whole flight.
    if (!IsZero(toPlayer)) {
        gameObject->SetRotation(
            RotateTowards(gameObject->Rotation(), LookRotation(toPlayer), kTurnSpeed * Time::Delta()));
    }
    gameObject->Translate(Forward() * bulletSpeed * Time::Delta());
    activeTimer -= Time::Delta();
    if (activeTimer <= 0) End();
}

void EnemyProjectileBehaviour::OnTriggerEnter(Collider& other) {
    switch (other.Layer()) {
        case Constants::PLAYER:
            run::HurtPlayer();
            Sounds().enemyProjectileImpact.Play3D(Position());
            ShowImpact();
            break;
        case Constants::GROUND: ShowGroundHit(Position()); break;
        case Constants::ROCK:
        case Constants::WOOD:
            PlayBulletImpact(Position(), other.Layer() == Constants::ROCK ? ImpactSurface::Rock : ImpactSurface::Wood);
            ShowImpact();
            break;
        case Constants::ENEMY:
            if (auto* enemy = other.gameObject->GetInParents<EnemyBehaviour>()) HitEnemy(*enemy);
            // Returns instead of breaking, so that End is not reached and the shot flies on.
            return;
        default: return;
    }
    End();
}

void EnemyProjectileBehaviour::HitEnemy(EnemyBehaviour& enemy) {
    if (!run::Bought(UpgradeTypeEnum::Mystic_ThrowerFriendlyFireUnlock)) return;
    // One flight hurts an enemy once, however many of its colliders the shot touches.
    if (std::find(hitEnemies.begin(), hitEnemies.end(), &enemy) != hitEnemies.end()) return;
    hitEnemies.push_back(&enemy);
    PlayBulletImpact(Position(), ImpactSurface::Enemy);
    ShowImpact();
    enemy.TakeMysticDamage(int(run::Stat(UpgradeTypeEnum::Mystic_ThrowerFriendlyFireDamage)));
    ShowFleshHit(enemy, Position());
}

void EnemyProjectileBehaviour::ShowImpact() const {
    run::Effects().Take<EnemyProjectileImpactVFX>().gameObject->SetPose(Position(), gameObject->Rotation());
}

void EnemyProjectileBehaviour::End() {
    // Several contacts can arrive before the object is deactivated; only the first ends the
    // flight.
    if (!mainCollider->Enabled()) return;
    ShowImpact();
    particleSystemObject->SetActive(false);
    mainCollider->SetEnabled(false);
    Sounds().enemyProjectileDestroyed.Play3D(Position());
    Async::DelayScaledTime(this, kRestTime, [this] { Deactivate(); });
}

}  // namespace game
