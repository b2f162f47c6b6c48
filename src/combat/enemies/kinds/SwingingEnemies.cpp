/*
 * Runs enemies whose attacks land on animation events, not on timers: the listener raises an event
 * in the clip, and Attack or ThrowAttack then decides what happens. When a melee or healer enemy
 * dies, TryBurst rolls a chance that depends on how many enemies are alive, and a success starts
 * Burst, which waits, shows the effect, calls the OnBurst hook and deactivates the body. The
 * healer also keeps its own timer for healing its neighbours.
 */
#include "combat/enemies/kinds/SwingingEnemies.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyAnimationController.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/attacks/EnemyProjectileBehaviour.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/enemies/kinds/FusedEnemies.h"
#include "combat/player/AnimationEventsListener.h"
#include "engine/render/MeshRenderer.h"
#include "screens/feedback/DamageDialog.h"

namespace game {
namespace {
constexpr float kBurstDelay = 0.2F;
constexpr float kGroundEffectHeight = 0.1F;
constexpr float kUnhurtAbove = 0.7F;  // shares of full health
constexpr float kWoundedAbove = 0.4F;

constexpr float kFirstHealDelay = 3;
constexpr float kHealInterval = 1;
constexpr float kHealRange = 2.5F;
constexpr int kWeakenedHeal = 6;
constexpr float kSlowdownRange = 3;
}  // namespace

void SwingingEnemyBehaviour::OnCreate() {
    animationEventsListener->OnAttackEvent.Subscribe(this, &SwingingEnemyBehaviour::Attack);
}

void SwingingEnemyBehaviour::Attack() {
    // Range and angle are tested when the blow lands, so a player who steps away during the swing
    // is not hurt.
    if (!Alive() || !PlayerInDamageRange() || !PlayerInAttackAngle()) return;
    run::HurtPlayer();
    run::DialogOf<DamageDialog>().ShowDamageDirection(Position());
}

void SwingingEnemyBehaviour::TakeDamageFlash() {
    if (!enemyAnimationController->IsAttackAnimationPlaying()) EnemyBehaviour::TakeDamageFlash();
}

float SwingingEnemyBehaviour::GetExplodeChance(size_t enemiesAlive) {
    // Nine enemies give 0, ten to thirty give 40, and thirty-one or more give 80.
    if (enemiesAlive < 10) return 0;
    return enemiesAlive <= 30 ? 40 : 80;
}

void SwingingEnemyBehaviour::TryBurst() {
    if (Helper::RollChance(GetExplodeChance(run::Enemies().aliveEnemies.size()))) StartRoutine(Burst());
}

Routine SwingingEnemyBehaviour::Burst() {
    co_await Seconds(kBurstDelay);
    // The position is read after the wait, so the effect appears where the body is by then.
    run::Effects().TakeAt<EnemyMeleeDeathVFX>(WithY(vfxPoint(), kGroundEffectHeight));
    // The hook runs before Deactivate, while the enemy is still active and its position can place
    // a sound.
    OnBurst();
    Deactivate();
}

void MeleeEnemyBehaviour::OnCreate() {
    // The base call subscribes Attack; without it the swings of this enemy would do nothing.
    SwingingEnemyBehaviour::OnCreate();
    OnDamageTaken.Subscribe(this, &MeleeEnemyBehaviour::SetDamageModel);
}

void MeleeEnemyBehaviour::Spawn() {
    EnemyBehaviour::Spawn();
    // Spawning need not raise a damage event, so the mesh is chosen here too. Otherwise an enemy
    // that spawns again could still wear its wounds.
    SetDamageModel();
}

void MeleeEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    TryBurst();
}

void MeleeEnemyBehaviour::OnBurst() { Sounds().enemyDeathExplosion.Play3D(Position()); }

void MeleeEnemyBehaviour::SetDamageModel() {
    // Both sides are cast because whole-number division would give 0 for anything below full
    // health. With 100 at most, 71 picks the first mesh, 50 the second and 40 the third, so
    // healthMeshes needs three entries.
    const float ratio = float(CurrentHealth) / float(MaxHealth);
    skinnedMeshRenderer->mesh = healthMeshes[ratio > kUnhurtAbove ? 0 : ratio > kWoundedAbove ? 1 : 2];
}

void HealerEnemyBehaviour::Init() {
    EnemyBehaviour::Init();
    healTimer = kFirstHealDelay;
    healLoopParticles->SetActive(true);
}

void HealerEnemyBehaviour::OnFrame() {
    EnemyBehaviour::OnFrame();
    // The countdown stands still while the healer is off its feet and goes on from the same value
    // afterwards.
    if (!Alive() || !ragdollBehaviour->Standing()) return;
    healTimer -= Time::Delta();
    if (healTimer > 0) return;
    healTimer = kHealInterval;
    HealNearbyEnemies();
}

void HealerEnemyBehaviour::HealNearbyEnemies() {
    const bool weakened = run::Bought(UpgradeTypeEnum::Mystic_HealerHealsLessUnlock);
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(Position(), kHealRange)) {
        // Healers are passed over, this one included, so they cannot restore themselves or one
        // another.
        if (!enemy->Alive() || dynamic_cast<HealerEnemyBehaviour*>(enemy)) continue;
        // This covers the exploding kind only; crawlers are healed like the rest.
        if (dynamic_cast<ExplodingEnemyBehaviour*>(enemy)) continue;
        enemy->Heal(weakened ? kWeakenedHeal : Constants::BASE_HEALER_HEAL_AMOUNT);
    }
    healParticles->SetActive(true);
}

void HealerEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    // Switched off at once, because the body may stay for a while: a failed roll in TryBurst
    // leaves it in place.
    healLoopParticles->SetActive(false);
    TryBurst();
    TrySlowdownNearbyEnemies();
}

void HealerEnemyBehaviour::TrySlowdownNearbyEnemies() {
    if (!run::Bought(UpgradeTypeEnum::Mystic_HealerDeathSlowsDownEnemiesUnlock)) return;
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(Position(), kSlowdownRange)) {
        // The query can return enemies that are already dead, and only living ones are slowed.
        if (enemy->Alive()) enemy->enemyMovement->SetupSlowDownEffect(true, false);
    }
    run::Effects().TakeAt<MoveSpeedDebuffExplosionVFX>(WithY(Position(), kGroundEffectHeight));
}

void ThrowerMeleeEnemyBehaviour::OnCreate() {
    SwingingEnemyBehaviour::OnCreate();
    animationEventsListener->OnThrowAttackEvent.Subscribe(this, &ThrowerMeleeEnemyBehaviour::ThrowAttack);
}

void ThrowerMeleeEnemyBehaviour::ThrowAttack() {
    // The clip can still raise its event after the enemy has died.
    if (!Alive()) return;
    Sounds().enemyProjectileThrow.Play3D(Position());
    // Starts ahead of the body and at a set height, whatever the thrower's own height is.
    const Vec3 start = WithY(Position(), Constants::HEIGHT_FROM_GROUND) + Forward();
    auto& shot = run::Bullets().TakeAt<EnemyProjectileBehaviour>(start);
    // Aimed at the player, not along the body's facing. Flattening the direction keeps the shot
    // level.
    shot.gameObject->SetForward(Flat(run::Player().Position() - Position()));
    shot.Setup(*this);
}

}  // namespace game
