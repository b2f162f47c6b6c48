/*
 * Holds an enemy's life from spawn to death and the ways it can be hurt. The damage methods share
 * a path: TakeHit() lowers the health and knocks a killed body down, then ShowHit() adds the
 * number and the flash. Fire and frost also try to spread when their damage leaves the enemy dead.
 * Init() prepares a pooled body for a new life, and Die() tells the manager and schedules the
 * rewards. The animation controller follows along through the events and Alive().
 */
#include "combat/enemies/EnemyBehaviour.h"

#include "app/frame/Constants.h"
#include "app/run/DifficultyManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/DeathRewards.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/EnemyVisibilityHandler.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/enemies/feedback/EnemyDamageTextGroup.h"
#include "combat/guns/GunBehaviour.h"
#include "engine/physics/RigidBody.h"
#include "screens/feedback/DamageSpreadInfoWidget.h"
#include "screens/feedback/MouseCursorDialog.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/loot/GoldPouch.h"

namespace game {
namespace {
using enum UpgradeTypeEnum;

constexpr float kDamageRangeMargin = 0.15F;  // a swing starts a little farther out than it lands
constexpr float kFastestPushedChest = 2;     // a body that is already flying takes no further push
constexpr float kWorldFloor = -1;
constexpr float kSpreadRange = 1.5F;

// Read when the bullet lands, so critical chance and push come from the gun held at that moment.
const FirendlyProjectileConfig& PlayerBullet() { return run::Player().gunBehaviour->Config->bulletConfig; }

// Rolls separately for each living neighbour, so one death may pass the effect to several or to
// none. The parameter's type also picks the SetOnFire() overload that takes no duration.
void Spread(Vec3 from, UpgradeTypeEnum chance, DamageType type, void (EnemyBehaviour::*afflict)()) {
    for (EnemyBehaviour* neighbour : Helper::GetEnemiesInRange(from, kSpreadRange)) {
        if (!neighbour->Alive() || !run::Roll(chance)) continue;
        (neighbour->*afflict)();
        auto& icon = run::DialogOf<WorldDialog>().floatingTextPool->Take<DamageSpreadInfoWidget>();
        icon.Setup(type);
        icon.gameObject->SetPosition(neighbour->vfxPoint() + kUp);
    }
}
}  // namespace

GameObject* EnemyBehaviour::CheshTransform() const { return ragdollBehaviour->chestBone; }

Vec3 EnemyBehaviour::vfxPoint() const { return CheshTransform()->Position(); }

bool EnemyBehaviour::IsVisibleByPlayer() const { return enemyVisibility->IsVisible(); }

float EnemyBehaviour::DistanceToPlayer() const { return Distance(Position(), run::Player().Position()); }

bool EnemyBehaviour::PlayerInAttackRange() const { return DistanceToPlayer() < ATTACK_RADIUS; }

bool EnemyBehaviour::PlayerInDamageRange() const { return DistanceToPlayer() < ATTACK_RADIUS - kDamageRangeMargin; }

bool EnemyBehaviour::PlayerInAttackAngle() const {
    // ATTACK_ANGLE is the full width of the cone, so half of it counts on either side of straight
    // ahead.
    return Angle(Forward(), Direction(Position(), run::Player().Position())) < ATTACK_ANGLE / 2;
}

void EnemyBehaviour::Init() {
    // A new number for each life lets a delayed hit tell this enemy from the one that used the
    // body before.
    ++life;
    const int bonus = Game::Current()->difficultyManager->GetEnemyHealthIncrease(float(config->maxHealth));
    // Dropped so that the new life does not add to the numbers shown for the last one.
    damageTextGroup = nullptr;
    CurrentHealth = MaxHealth = config->maxHealth + bonus;
    enemyMovement->Setup(this);
    // Comes after health and movement are set, so that listeners to the spawn events see a ready
    // enemy.
    Spawn();
    isAttacking = false;
}

void EnemyBehaviour::Spawn() {
    OnSpawned.Raise();
    OnStartChasing.Raise();
    if (Helper::RollChance(float(Game::Current()->difficultyManager->GetEnemyWithGoldPouchChance()))) {
        run::Effects().Take<GoldPouch>().Setup(*this);
    }
}

void EnemyBehaviour::Die() {
    Destructable::Die();
    run::Enemies().EnemyKilled(this);
    if (damageTextGroup) damageTextGroup->OnEnemyDie();
    // Position and chest are read during this call, so it must run while the body is still where
    // it died.
    DeathRewards::Schedule(*this);
}

void EnemyBehaviour::SetToRagdoll(Vec3 impactForce) {
    ragdollBehaviour->StartRagdollState();
    RigidBody* chest = ragdollBehaviour->chestRigidbody;
    // The speed is read after the ragdoll has started. A chest at 2 or faster keeps its own
    // motion, but the body goes limp either way.
    if (chest && Length(chest->Velocity()) < kFastestPushedChest) chest->AddImpulse(impactForce);
}

void EnemyBehaviour::TakeHit(int amount, Vec3 deathForce) {
    TakeDamage(amount);
    // The force matters only if the enemy is now dead, and a survivor stays on its feet. Kinds
    // that cannot be knocked down are left to the controller's ProcessDeath(). A body that was
    // already dead passes this test too, so later hits can still push it.
    if (!Alive() && canBeKnockedOnDeath) SetToRagdoll(deathForce);
}

void EnemyBehaviour::ShowHit(DamageType damageType, int amount) {
    // Shows the full amount even when less health was left: a hit of 30 on an enemy with 10 shows
    // 30.
    run::DialogOf<WorldDialog>().ShowDamageText(damageType, amount, this);
    TakeDamageFlash();
}

int EnemyBehaviour::TryDoCriticalDamage(int bulletDamage) {
    if (!Helper::RollChance(PlayerBullet().criticalDamageChance)) return bulletDamage;
    // Rounds down after multiplying: with a multiplier of 1.5, a bullet of 5 would do 7.
    return FloorToInt(float(bulletDamage) * Constants::BULLET_CRITICAL_DAMAGE_MULTIPLIER);
}

void EnemyBehaviour::TakeBulletDamage(int bulletDamage, const GameObject* bulletTransform, bool isCrossbow) {
    const int amount = TryDoCriticalDamage(bulletDamage);
    // Measured from a step behind the bullet, so that the push still points along its flight when
    // the bullet is already at or inside the body.
    const Vec3 behindBullet = bulletTransform->Position() - bulletTransform->Forward();
    TakeHit(amount, Direction(behindBullet, Position()) * PlayerBullet().mass);
    ShowHit(isCrossbow ? DamageType::Mystic : DamageType::Default, amount);
    run::DialogOf<MouseCursorDialog>().AnimatePop();
}

void EnemyBehaviour::TakeDefaultDamage(int amount) {
    TakeHit(amount, kZero);
    ShowHit(DamageType::Default, amount);
}

void EnemyBehaviour::TakeMysticDamage(int amount) {
    TakeHit(amount, kZero);
    ShowHit(DamageType::Mystic, amount);
}

void EnemyBehaviour::TakeBlastDamage(int amount, Vec3 force, DamageType damageType) {
    TakeHit(amount, force);
    // TakeHit() has dealt with a killed body, so this knocks down survivors only. A zero force
    // hurts them but leaves them standing.
    if (Alive() && !IsZero(force)) SetToRagdoll(force);
    ShowHit(damageType, amount);
    run::DialogOf<MouseCursorDialog>().AnimatePop();
}

void EnemyBehaviour::TakeBlastWithoutKnock(int amount, DamageType damageType) {
    // Calls TakeDamage() directly and not TakeHit(), so even a killing blow does not start the
    // ragdoll here.
    TakeDamage(amount);
    ShowHit(damageType, amount);
    run::DialogOf<MouseCursorDialog>().AnimatePop();
}

void EnemyBehaviour::TakeFireDamage(bool firstTick) {
    const bool doubled = firstTick && run::Bought(Fire_FirstTickDoubleDamage);
    // Doubled before rounding down: 2.5 a second gives 5 on a doubled first tick, and 2 on the
    // others.
    const int amount = FloorToInt(run::Stat(Fire_EnemyBurningDamagePerSecond) * (doubled ? 2.F : 1.F));
    TakeHit(amount, kZero);
    // Checked after the damage, so the burning enemy is dead by now and Spread() passes over it.
    if (!Alive()) TrySetOnFireNearbyEnemies();
    ShowHit(DamageType::Fire, amount);
}

void EnemyBehaviour::TakeFrostDamage() {
    const int amount = FloorToInt(run::Stat(Frost_FrostDamagePerSecond));
    TakeHit(amount, kZero);
    if (!Alive()) TrySetOnFrostNearbyEnemies();
    ShowHit(DamageType::Frost, amount);
}

void EnemyBehaviour::TakeDamageFlash() {
    if (materialFlash) materialFlash->StartHitFlash();
}

void EnemyBehaviour::Heal(int amount) {
    // Capped at the missing health, and the number shows what was really gained: 20 on an enemy at
    // 95 of 100 heals and shows 5. At full health nothing appears.
    const int healed = std::min(amount, MaxHealth - CurrentHealth);
    if (healed <= 0) return;
    CurrentHealth += healed;
    run::DialogOf<WorldDialog>().ShowDamageText(DamageType::Heal, healed, this);
}

// The cast drops the fraction, so a duration of 3.8 burns for 3.
void EnemyBehaviour::SetOnFire() { SetOnFire(int(run::Stat(Fire_EnemyBurningDuration))); }

void EnemyBehaviour::SetOnFire(int duration) {
    run::Effects().Take<ZombieBurningVFX>().Setup(*this, duration);
    Sounds().setOnFire.Play3D(Position());
}

void EnemyBehaviour::SetOnFrost() {
    run::Effects().Take<EnemyFrostVFX>().Setup(*this, int(run::Stat(Frost_FrostDuration)));
    Sounds().setEnemyOnFrost.Play3D(Position());
}

void EnemyBehaviour::TrySetOnFireNearbyEnemies() {
    if (!run::Bought(Fire_FireSpreadUnlock)) return;
    Spread(Position(), Fire_FireSpreadChance, DamageType::Fire, &EnemyBehaviour::SetOnFire);
}

void EnemyBehaviour::TrySetOnFrostNearbyEnemies() {
    if (!run::Bought(Frost_SpreadOnEnemyDeathUnlock)) return;
    Spread(Position(), Frost_SpreadChanceOnEnemyDeath, DamageType::Frost, &EnemyBehaviour::SetOnFrost);
}

void EnemyBehaviour::OnFrame() {
    // Only physics can carry a chest that far from its root, so a walking body need not be asked.
    const Vec3 body = ragdollBehaviour->Standing() ? Position() + kUp : vfxPoint();
    // Health never exceeds MaxHealth, since Init() sets both alike and Heal() is capped, so this
    // one call is enough to kill. A standing body is measured 1 above its root, which must
    // therefore sink below -2.
    if (Alive() && body.y < kWorldFloor) TakeDamage(MaxHealth);
}

void EnemyBehaviour::OnDisable() {
    // Also covers bodies that are switched off without dying. After a normal death the manager
    // hears of the same enemy twice, here and from Die(), so EnemyKilled() has to cope with a
    // repeat. The guards matter because run::Enemies() dereferences the current run, which may be
    // gone during unloading.
    if (!SceneUnloading() && Game::Current()) run::Enemies().EnemyKilled(this);
}

}  // namespace game
