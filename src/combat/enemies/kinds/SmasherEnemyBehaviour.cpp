/*
 * Drives an enemy that halts and smashes a line in front of it. OnFrame starts Attack when the
 * player is very close, or when the recharge has run out and the player is in sight. Attack holds
 * doingAttack for its full 2.3 seconds and rotateWhileAttacking for the first 0.8, and OnFrame
 * does the turning while that second flag is set. Whatever stops the routine early must clear both
 * flags itself, as Die does.
 */
#include "combat/enemies/kinds/SmasherEnemyBehaviour.h"

#include "combat/RunAccess.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/attacks/LineAOEVisual.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {
constexpr NameId kSmash = "SmashAttack";
constexpr float kCloseRange = 3;
constexpr float kSightRange = 7;
constexpr float kTurnResponse = 4;  // per second
constexpr float kLineHeight = 0.02F;
// Seconds from the start of an attack.
constexpr float kAimTime = 0.8F;
constexpr float kChargeTime = 1.3F;
constexpr float kAttackTime = 2.3F;
}  // namespace

void SmasherEnemyBehaviour::OnCreate() {
    animator = gameObject->GetInChildren<Animator>();
    attackTimer = rechargeTime;
}

void SmasherEnemyBehaviour::Spawn() {
    EnemyBehaviour::Spawn();
    doingAttack = rotateWhileAttacking = false;
    attackTimer = rechargeTime;
}

void SmasherEnemyBehaviour::OnFrame() {
    EnemyBehaviour::OnFrame();
    if (!Game::Current() || !Alive()) return;
    // A player this close is attacked whatever the timer says; only a running attack holds it
    // back.
    if (!doingAttack && DistanceToPlayer() < kCloseRange) {
        attack = StartRoutine(Attack());
        return;
    }
    if (attackTimer > 0) attackTimer -= Time::Delta();
    if (attackTimer <= 0 && !doingAttack && enemyMovement->CanSeePlayer(kSightRange)) attack = StartRoutine(Attack());

    const Vec3 toPlayer = Flat(run::Player().Position() - Position());
    // With no level distance to the player there is no direction to look in, so the turn is
    // skipped.
    if (rotateWhileAttacking && !IsZero(toPlayer)) {
        // Closes a share of the remaining turn each frame, about 4/60 or 7% at 60 frames a second,
        // so it slows as it lines up.
        gameObject->SetRotation(Lerp(gameObject->Rotation(), LookRotation(toPlayer), Time::Delta() * kTurnResponse));
    }
}

Routine SmasherEnemyBehaviour::Attack() {
    doingAttack = rotateWhileAttacking = true;
    enemyMovement->ForceStopNavigation();
    animator->SetTrigger(kSmash);
    auto& line = run::Effects().TakeAt<LineAOEVisual>(WithY(Position(), kLineHeight));
    line.gameObject->SetForward(Forward());
    line.StartCharge(*this, kChargeTime);
    if (materialFlash) materialFlash->Flash(kAttackFlashColor, 0.7F, 1.25F, 0.18F, 0.08F);
    // The timer also runs down during the attack. With a recharge of 5 it starts at 6.3, and about
    // 4 seconds are left when the attack ends at 2.3.
    attackTimer = rechargeTime + kChargeTime;

    co_await Seconds(kAimTime);
    // The facing is fixed here, half a second before the charge ends at 1.3.
    rotateWhileAttacking = false;
    co_await Seconds(kAttackTime - kAimTime);
    enemyMovement->ForceEnableNavigation();
    doingAttack = false;
}

void SmasherEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    // Left running, the routine would switch navigation back on for a dead enemy.
    attack.Stop();
    doingAttack = rotateWhileAttacking = false;
    if (materialFlash) materialFlash->DeathFadeOut();
}

void SmasherEnemyBehaviour::TakeBlastDamage(int amount, Vec3 /*force*/, DamageType damageType) {
    if (Alive()) TakeBlastWithoutKnock(amount, damageType);
}

void SmasherEnemyBehaviour::TakeDamageFlash() {
    if (!doingAttack) EnemyBehaviour::TakeDamageFlash();
}

}  // namespace game
