/*
 * Turns an enemy's state into upper-body animation. Each physics step either looks for a chance to
 * attack or, once the enemy is dead, starts its death; flinches come in through the damage event.
 * Attacks and flinches raise the weight of one animator layer and share one tween for it, so the
 * latest call decides the weight. The kinds differ in their Style values, and some override how
 * they attack or what counts as attacking. A fall or a new life puts everything back to idle.
 */
#include "combat/enemies/EnemyAnimationController.h"

#include "combat/RunAccess.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/kinds/SmasherEnemyBehaviour.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {
constexpr NameId kIdle = "Idle";
constexpr NameId kAttack = "Attack";
constexpr NameId kThrow = "Throw";
constexpr NameId kHitTaken = "HitTaken";
constexpr NameId kDeath = "Death";

constexpr float kFlashWait = 0.08F;
constexpr float kLastFlinchVariation = 2;
constexpr float kSinkHeight = -0.8F;
constexpr float kSinkDelay = 2;
constexpr float kSinkTime = 2;

constexpr float kNearestThrow = 5;
constexpr float kFarthestThrow = 9;
constexpr float kThrowTime = 0.75F;
constexpr float kThrowFade = 0.2F;
}  // namespace

void UpperBodyController::OnCreate() {
    animator = gameObject->GetInChildren<Animator>();
    enemyBehaviour = gameObject->Get<EnemyBehaviour>();
    enemyBehaviour->OnDamageTaken.Subscribe(this, &UpperBodyController::OnDamageTaken);
    enemyBehaviour->ragdollBehaviour->OnRagdollEnabled.Subscribe(this, &UpperBodyController::Relax);
    enemyBehaviour->OnSpawned.Subscribe(this, [this] {
        // Bodies are reused, so without this an enemy that had played its death once would never
        // play it again.
        dying = false;
        Relax();
    });
}

// Drops whatever the upper body was doing or about to do, so that it does not resume after a fall or in a new life.
void UpperBodyController::Relax() {
    for (const NameId trigger : {kAttack, kThrow, kHitTaken}) animator->ResetTrigger(trigger);
    // Must go before the weight is cleared, or a running tween would write its held weight back
    // over the 0.
    upperBodyWeightTween.Kill();
    animator->SetLayerWeight(UpperBodyLayerIndex, 0);
    animator->Play(kIdle);
}

bool UpperBodyController::IsIdleAnimationPlaying() const { return animator->IsInState(UpperBodyLayerIndex, kIdle); }

bool UpperBodyController::IsAttackAnimationPlaying() const { return animator->IsInState(UpperBodyLayerIndex, kAttack); }

void UpperBodyController::TweenUpperBodyWeight(float weight, float fadeDuration) {
    upperBodyWeightTween.Kill();
    upperBodyWeightTween = TweenFloat(this, weight, weight, fadeDuration,
                                      [this](float held) { animator->SetLayerWeight(UpperBodyLayerIndex, held); });
}

void UpperBodyController::StartAttackFlash() const {
    if (MaterialFlash* flash = enemyBehaviour->materialFlash) {
        flash->Flash(kAttackFlashColor, style.flashIntensity, style.flashFadeIn, style.flashFadeOut, kFlashWait);
    }
}

void UpperBodyController::OnPhysicsStep() {
    // The attack checks below reach the player through the current run, so there is nothing to do
    // without one.
    if (!Game::Current()) return;
    if (enemyBehaviour->Alive()) {
        ProcessAttack();
    } else {
        ProcessDeath();
    }
    if (swingParticles) {
        swingParticles->SetActive(IsAttackAnimationPlaying() && enemyBehaviour->ragdollBehaviour->Standing());
    }
}

void UpperBodyController::ProcessAttack() {
    // Waiting for the idle state keeps a new swing from starting over a swing or a flinch that is
    // still playing.
    if (enemyBehaviour->ragdollBehaviour->Standing() && run::Player().Alive() &&
        enemyBehaviour->PlayerInAttackRange() && enemyBehaviour->PlayerInAttackAngle() && IsIdleAnimationPlaying()) {
        StartRoutine(Swing());
    }
}

Routine UpperBodyController::Swing() {
    if (style.swingHaltsPathing) enemyBehaviour->isAttacking = true;
    animator->SetTrigger(kAttack);
    Sounds().zombieHitAttempt.Play3D(Position());
    StartAttackFlash();
    TweenUpperBodyWeight(1, style.swingFadeIn);
    // For the style with swingTime 0.6 the layer gets weight 1 at the start and 0 after 0.6
    // seconds. The fade times do not lengthen the swing, as nothing here waits for them.
    co_await Seconds(style.swingTime);
    TweenUpperBodyWeight(0, style.swingFadeOut);
    co_await NextFrame();
    // Cleared for every kind, which does no harm where the flag was not set.
    // EnemyBehaviour::Init() clears it too, for a new life.
    enemyBehaviour->isAttacking = false;
}

void UpperBodyController::OnDamageTaken() {
    // A body on the ground would save the flinch up, and play it in the middle of getting up.
    if (Attacking() || !enemyBehaviour->ragdollBehaviour->Standing()) return;
    // Set before the trigger, so that the flinch finds its variation ready.
    animator->SetFloat("TakeHitVariation", Random::Range(0.F, kLastFlinchVariation));
    TweenUpperBodyWeight(style.flinchWeight, style.flinchFade);
    animator->SetTrigger(kHitTaken);
}

// A kind that burns a fuse has no death state, and its animator never takes the trigger.
void UpperBodyController::ProcessDeath() {
    // `dying` lets the trigger through once a life, though this runs at every step. Kinds that are
    // knocked down leave their death to the ragdoll, and the others wait here until they stand.
    if (dying || enemyBehaviour->canBeKnockedOnDeath || !enemyBehaviour->ragdollBehaviour->Standing()) return;
    dying = true;
    // Clears pending attacks and flinches so that they cannot compete with the death. Relax()
    // leaves the death trigger alone, but it plays idle, so it has to come first.
    Relax();
    animator->SetTrigger(kDeath);
}

void UpperBodyController::OnDeadStateStarted() {
    // The sinking waits 2 seconds and takes 2 more, so the body is down 4 seconds after the death
    // state begins.
    enemyBehaviour->ragdollBehaviour->Sink(kSinkHeight, kSinkDelay, kSinkTime);
}

EnemyAnimationController::EnemyAnimationController()
    : UpperBodyController({.swingFadeIn = 0.1F,
                           .swingTime = 0.6F,
                           .swingFadeOut = 0.15F,
                           .swingHaltsPathing = true,
                           .flashIntensity = 0.8F,
                           .flashFadeIn = 0.3F,
                           .flashFadeOut = 0.25F}) {}

// Fields not named here keep the defaults from Style, so changing a default also changes the kinds
// that leave it out.
ArmoredEnemyAnimationController::ArmoredEnemyAnimationController()
    : UpperBodyController({.flinchWeight = 0.65F, .flashFadeIn = 0.8F}) {}

void ArmoredEnemyAnimationController::ProcessAttack() {
    UpperBodyController::ProcessAttack();
    ProcessThrowAttack();
}

void ArmoredEnemyAnimationController::ProcessThrowAttack() {
    const float distance = enemyBehaviour->DistanceToPlayer();
    if (!enemyBehaviour->IsVisibleByPlayer() || distance <= kNearestThrow || distance >= kFarthestThrow) return;
    // The timer runs only while the player is visible, between 5 and 9 units away, and the enemy
    // stands. Leaving that band pauses the count and does not reset it: after 3 of 4 seconds, 1 is
    // still left on return.
    if (enemyBehaviour->ragdollBehaviour->Standing() && throwTimer > 0) throwTimer -= Time::Delta();
    if (throwTimer <= 0) StartRoutine(Throw());
}

Routine ArmoredEnemyAnimationController::Throw() {
    enemyBehaviour->enemyMovement->ForceStopNavigation();
    // Reset before the first wait, or the next physics step would start another throw. The
    // interval therefore counts from the start of one throw to the start of the next.
    throwTimer = throwInterval;
    TweenUpperBodyWeight(1, kThrowFade);
    animator->SetTrigger(kThrow);
    StartAttackFlash();
    co_await Seconds(kThrowTime);
    TweenUpperBodyWeight(0, kThrowFade);
    // Navigation stays off for 0.95 seconds in all, 0.75 for the throw and 0.2 for the fade.
    co_await Seconds(kThrowFade);
    enemyBehaviour->enemyMovement->ForceEnableNavigation();
}

CrawlerEnemyAnimationController::CrawlerEnemyAnimationController()
    : UpperBodyController({.flinchWeight = 0.25F, .flinchFade = 0.15F, .flashFadeIn = 0.4F}) {}

SmasherEnemyAnimationController::SmasherEnemyAnimationController() : UpperBodyController({.flinchWeight = 0.4F}) {}

bool SmasherEnemyAnimationController::Attacking() const {
    // The base class looks for the attack animation, which this controller never starts. The cast
    // is unchecked, so the component must sit on a SmasherEnemyBehaviour.
    return static_cast<const SmasherEnemyBehaviour*>(enemyBehaviour)->doingAttack;
}

}  // namespace game
