/*
 * Flies pooled bullets and turns what they touch into hits. The trigger child sorts contacts and
 * calls the projectile's virtual impact methods, so a derived bullet can change the outcome
 * without touching the sorting. A life runs from Setup, which must clear what the last use left,
 * through OnFrame to EndLife, which stops the bullet at once but deactivates it a little later. In
 * that gap lifetimeOver is set and keeps OnFrame from moving it.
 */
#include "combat/guns/GunProjectile.h"

#include "app/frame/Constants.h"
#include "combat/Impacts.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunEffects.h"
#include "engine/physics/Collider.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {

using enum UpgradeTypeEnum;

constexpr float kLowestFlight = 0.5F;
constexpr float kHighestFlight = 1.5F;
constexpr float kHeightCorrection = 0.02F;  // a frame
constexpr float kLinger = 0.2F;
constexpr float kSplitAngle = 25;

constexpr size_t kHitRoom = 16;

// The chance is rolled last, so neither a missing upgrade nor a dead enemy uses up a roll.
bool RollOnHit(const EnemyBehaviour& enemy, UpgradeTypeEnum unlock, UpgradeTypeEnum chance) {
    return run::Bought(unlock) && enemy.Alive() && run::Roll(chance);
}

}  // namespace

void ProjectileCollider::OnTriggerEnter(Collider& other) {
    switch (other.Layer()) {
        case Constants::ENEMY:
            // The collider may belong to a body part, so the enemy is looked for among its
            // parents.
            if (auto* enemy = other.gameObject->GetInParents<EnemyBehaviour>()) gunProjectile->OnImpactEnemy(*enemy);
            break;
        case Constants::WOOD:
            if (auto* tree = other.gameObject->Get<WoodResourceBehaviour>()) gunProjectile->OnImpactWoodResource(*tree);
            // The base wood impact only shows the hit, so the flight is ended here. The rock and
            // ground impacts end it themselves.
            gunProjectile->LifetimeOver();
            break;
        case Constants::ROCK: gunProjectile->OnImpactStonedResource(); break;
        case Constants::GROUND: gunProjectile->OnImpactGround(); break;
        default: break;
    }
}

void GunProjectile::Setup(float flightTime, int bulletDamage, float flightSpeed, EnemyBehaviour* hitEnemy) {
    damage = bulletDamage;
    speed = flightSpeed;
    lifetime = 2 * flightTime;
    penetratedEnemies = 0;
    passedTime = 0;
    lifetimeOver = false;
    hitEnemies.clear();
    // This saves regrowing the list in flight; it is no limit on the hits.
    hitEnemies.reserve(kHitRoom);
    // A half made by Split starts inside or near the enemy just struck, and must not strike it
    // again.
    if (hitEnemy) hitEnemies.push_back(hitEnemy);

    // The last flight may have left the child off centre, as the crossbow bolt's weave does.
    colliderObject->gameObject->SetLocalPosition(kZero);
    colliderObject->collider->SetEnabled(true);
    colliderObject->collider->RestartSweep();
    if (model) model->SetActive(true);
}

void GunProjectile::OnFrame() {
    if (lifetimeOver) return;
    if (passedTime > lifetime) return LifetimeOver();
    passedTime += Time::Delta();
    Fly();
}

void GunProjectile::Fly() const {
    // The height correction below is a fixed step a frame, not scaled by time, so without this
    // return a bullet would drift up or down while time stands still. At y = 0.4 it takes about
    // five frames to climb to 0.5.
    if (Time::Delta() == 0) return;
    Vec3 position = Position();
    if (position.y < kLowestFlight) position.y += kHeightCorrection;
    if (position.y > kHighestFlight) position.y -= kHeightCorrection;
    gameObject->SetPosition(position + Forward() * (speed * Time::Delta()));
}

void GunProjectile::OnImpactEnemy(EnemyBehaviour& enemy) {
    if (!RecordHit(enemy)) return;
    ShowFleshHit(enemy, Position());
    enemy.TakeBulletDamage(damage, gameObject, false);
    // Rolled after the damage, because the rolls ask whether the enemy is still alive.
    RollBurnAndFrost(enemy);
}

void GunProjectile::OnImpactWoodResource(WoodResourceBehaviour& tree) { ShowTreeHit(*gameObject, &tree); }

void GunProjectile::OnImpactStonedResource() {
    ShowRockHit(*gameObject);
    LifetimeOver();
}

void GunProjectile::OnImpactGround() {
    ShowGroundHit(Position());
    LifetimeOver();
}

void GunProjectile::LifetimeOver() { EndLife(kLinger); }

// The stat is a percentage of the bullet damage. With 25 percent and damage 30, each enemy costs
// 7.5; three cost 22.5, which becomes 22. Rounding down comes once, after the sum.
int GunProjectile::GetPenetrationPenalty(int enemiesPassed) {
    const float each = run::Stat(Gun_OnBulletHitDamageReductionPenalty) * run::Stat(Gun_BulletDamage) / 100;
    float penalty = 0;
    for (int i = 0; i < enemiesPassed; ++i) penalty += each;
    return FloorToInt(penalty);
}

bool GunProjectile::RecordHit(EnemyBehaviour& enemy) {
    if (std::ranges::find(hitEnemies, &enemy) != hitEnemies.end()) return false;
    hitEnemies.push_back(&enemy);
    return true;
}

void GunProjectile::RollBurnAndFrost(EnemyBehaviour& enemy) {
    if (RollOnHit(enemy, Fire_BurningBulletsUnlock, Fire_BurningBulletsChance)) enemy.SetOnFire();
    if (RollOnHit(enemy, Frost_FrostBulletsUnlock, Frost_FrostBulletsChance)) enemy.SetOnFrost();
}

// Both halves leave from a point `headStart` ahead, turned 25 degrees to either side of the
// current heading. Each is posed before Setup, and the struck enemy is handed on as already hit.
// Damage 10 with a reduction of 3 leaves 7, and it never falls below 0.
void GunProjectile::Split(GunProjectile& (*take)(), float headStart, EnemyBehaviour& enemy) const {
    const float reduction = run::Stat(Gun_BulletSplitOnHitDamageReduction);
    const int reduced = std::max(0, int(float(damage) - reduction));
    for (const float turn : {-kSplitAngle, kSplitAngle}) {
        GunProjectile& half = take();
        half.gameObject->SetPose(Position() + Forward() * headStart, Yaw(YawOf(Forward()) + turn));
        half.Setup(lifetime, reduced, speed, &enemy);
    }
    ShowRicochet(enemy);
}

void GunProjectile::ShowRicochet(const EnemyBehaviour& enemy) const {
    Sounds().bulletRichochet.Play3D(Position());
    run::Effects().TakeAt<BulletBounceVFX>(enemy.vfxPoint());
}

void GunProjectile::EndLife(float lingerSeconds) {
    lifetimeOver = true;
    passedTime = lifetime;
    colliderObject->collider->SetEnabled(false);
    if (model) model->SetActive(false);
    // A second call while the routine runs does not start another, so the first linger time
    // stands.
    if (!lifeEndCoroutine.Running()) lifeEndCoroutine = StartRoutine(DeactivateAfter(lingerSeconds));
}

Routine GunProjectile::DeactivateAfter(float seconds) {
    co_await Seconds(seconds);
    Deactivate();
}

}  // namespace game
