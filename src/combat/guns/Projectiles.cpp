/*
 * Gives three bullets their own answer to striking an enemy: one ends or bounces, one pierces up
 * to a limit, and one pierces without limit while it weaves. Each first checks that the enemy is
 * not yet in hitEnemies, since a repeated contact must change nothing. The first two set
 * passedTime back to 0 when they fly on, which renews their flight time. The bolt does not, so its
 * time runs from launch alone.
 */
#include "combat/guns/Projectiles.h"

#include "app/frame/Async.h"
#include "combat/Impacts.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/guns/GunEffects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

using enum UpgradeTypeEnum;

constexpr int kBounceAngle = 60;
constexpr float kBulletSplitLead = 0.2F;
constexpr float kRifleSplitLead = 0.5F;
constexpr float kRifleSplitDelay = 0.05F;  // seconds of flight, so that halves do not split again at once
constexpr float kLongLinger = 1.2F;        // for the smoke to fade

constexpr float kWeaveFrequency = 8;
constexpr float kFirstWeave = 0.2F;
constexpr float kWidestWeave = 1.2F;
constexpr float kWeaveGrowth = 1.2F;  // a second
constexpr float kLeastBoltDamage = 5;
constexpr float kBlastRadius = 2;
constexpr float kBlastSpeed = 50;
constexpr float kBlastShare = 0.3F;  // of the bolt's damage
constexpr float kBlastForce = 200;
constexpr float kBlastFalloff = 35;  // times the squared distance
constexpr float kBlastLift = 1.5F;

// Each instantiation is a plain function, so Split can take it as a pointer and draw the halves
// from the caller's own pool.
template <class Projectile>
GunProjectile& Take() {
    return run::Bullets().Take<Projectile>();
}

// This can fall below 0 after many enemies, so callers set a floor. With damage 40 and a penalty
// of 10 each, five enemies give -10, which the rifle raises to 0 and the bolt to 5.
float DamageAfter(int enemiesPassed) {
    return run::Stat(Gun_BulletDamage) - float(GunProjectile::GetPenetrationPenalty(enemiesPassed));
}

}  // namespace

void RevolverProjectile::OnImpactEnemy(EnemyBehaviour& enemy) {
    // The base call would ignore a repeat without saying so, and the bounce and split rolls below
    // would still run.
    if (std::ranges::find(hitEnemies, &enemy) != hitEnemies.end()) return;
    GunProjectile::OnImpactEnemy(enemy);
    // The bounce comes before the split because it turns the bullet, and the halves fan out from
    // the new heading.
    const bool bounced = TryBounce(enemy);
    if (run::Bought(Gun_BulletSplitOnHitUnlock) && run::Roll(Gun_BulletSplitOnHitChance)) {
        Split(Take<RevolverProjectile>, kBulletSplitLead, enemy);
    }
    if (!bounced) return LifetimeOver();
    passedTime = 0;
}

bool RevolverProjectile::TryBounce(const EnemyBehaviour& enemy) {
    if (!run::Bought(Gun_BulletBounceUnlock) || !run::Roll(Gun_BulletBounceChance)) return false;
    // Without the second upgrade the bullet turns at random, up to 60 degrees either way. With it,
    // it heads level for the enemy found. If none is found it keeps its heading, but that still
    // counts as a bounce and it flies on.
    if (!run::Bought(Gun_BulletBounceTowardsEnemyUnlock)) {
        gameObject->SetRotation(Yaw(YawOf(Forward()) + float(Random::Range(-kBounceAngle, kBounceAngle))));
    } else if (const auto* next = Helper::FindClosestEnemy(Position(), hitEnemies, kUnlimited)) {
        gameObject->SetForward(Flat(next->Position() - Position()));
    }
    ShowRicochet(enemy);
    return true;
}

void HuntingRifleProjectile::Setup(float flightTime, int bulletDamage, float flightSpeed, EnemyBehaviour* hitEnemy) {
    GunProjectile::Setup(flightTime, bulletDamage, flightSpeed, hitEnemy);
    smokes->Play();
}

void HuntingRifleProjectile::OnImpactEnemy(EnemyBehaviour& enemy) {
    if (!RecordHit(enemy)) return;
    ShowFleshHit(enemy, Position());
    // The count is raised only afterwards, so the first enemy takes the full amount: with damage
    // 40 and a 25 percent penalty, 40, then 30, then 20.
    enemy.TakeBulletDamage(std::max(0, int(DamageAfter(penetratedEnemies))), gameObject, true);
    RollBurnAndFrost(enemy);
    ++penetratedEnemies;

    // Setup puts passedTime at 0, so a fresh half cannot split until it has flown a moment.
    if (run::Bought(Gun_BulletSplitOnHitUnlock) && passedTime > kRifleSplitDelay &&
        run::Roll(Gun_BulletSplitOnHitChance)) {
        LifetimeOver();
        Split(Take<HuntingRifleProjectile>, kRifleSplitLead, enemy);
    }
    // A penetration of 3 ends the flight at the third enemy; 0 or 1 ends it at the first. After a
    // split the reset below revives nothing, as lifetimeOver stays set.
    if (run::Stat(Gun_BulletPenetration) <= float(penetratedEnemies)) return LifetimeOver();
    passedTime = 0;
}

void HuntingRifleProjectile::LifetimeOver() { EndLife(kLongLinger); }

void CrossbowProjectile::Setup(float flightTime, int bulletDamage, float flightSpeed, EnemyBehaviour* hitEnemy) {
    GunProjectile::Setup(flightTime, bulletDamage, flightSpeed, hitEnemy);
    // Has to follow the base call, which stores twice this time.
    lifetime = flightTime;
}

// The weave restarts narrow on each use from the pool.
void CrossbowProjectile::OnEnable() {
    amplitude = kFirstWeave;
    timeTracker = 0;
}

void CrossbowProjectile::OnFrame() {
    // The base step may end the flight, so the weave goes on only after checking for that.
    GunProjectile::OnFrame();
    if (lifetimeOver) return;
    // The swing widens from 0.2 to about 1.2 in some 0.83 seconds.
    if (amplitude < kWidestWeave) amplitude += kWeaveGrowth * Time::Delta();
    timeTracker += Time::Delta();
    // Only the child moves sideways. The root keeps the straight line that Fly advances.
    colliderObject->gameObject->SetLocalPosition(kRight * (amplitude * std::sin(timeTracker * kWeaveFrequency)));
}

void CrossbowProjectile::OnImpactEnemy(EnemyBehaviour& enemy) {
    if (!RecordHit(enemy)) return;
    // Still 0 only at the first enemy, so a bolt explodes at most once a flight.
    if (penetratedEnemies == 0 && run::Bought(Gun_ExplodingProjectileUnlock)) Explode();
    ShowFleshHit(enemy, Position());
    enemy.TakeBulletDamage(int(std::max(kLeastBoltDamage, DamageAfter(penetratedEnemies))), gameObject, true);
    ++penetratedEnemies;
    RollBurnAndFrost(enemy);
    if (run::Bought(Gun_OnBulletHitEnemySlowdownUnlock)) enemy.enemyMovement->SetupSlowDownEffect(false, true);
}

// The blast spreads at 50 units a second, so an enemy 2 units away is struck 0.04 seconds later.
// Its push weakens with the squared distance: 165 at 1 unit, 60 at 2. Bolt damage 45 gives 13.5,
// rounded down to 13.
void CrossbowProjectile::Explode() const {
    const Vec3 center = colliderObject->Position();
    run::Effects().TakeAt<MysticProjectileFirstHitVFX>(center);
    Sounds().crossbowPorjectileExplode.Play3D(Position());
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(center, kBlastRadius)) {
        const float distance = Distance(center, enemy->Position());
        // The enemy may be gone when the delay ends, so it is held as a Ref and checked again.
        Async::DelayScaledTime(this, distance / kBlastSpeed, [this, distance, target = Ref(enemy)] {
            if (!target) return;
            const Vec3 away = Direction(Position(), target->Position()) + kBlastLift * kUp;
            target->TakeBlastDamage(FloorToInt(float(damage) * kBlastShare),
                                    (kBlastForce - kBlastFalloff * distance * distance) * away,
                                    DamageType::MysticExplosion);
        });
    }
}

void CrossbowProjectile::OnImpactWoodResource(WoodResourceBehaviour& tree) {
    GunProjectile::OnImpactWoodResource(tree);
    ShowShatter();
}

void CrossbowProjectile::OnImpactStonedResource() {
    GunProjectile::OnImpactStonedResource();
    ShowShatter();
}

void CrossbowProjectile::OnImpactGround() {
    GunProjectile::OnImpactGround();
    ShowShatter();
}

void CrossbowProjectile::ShowShatter() const {
    run::Effects().TakeAt<EnemyProjectileImpactVFX>(Position()).gameObject->SetForward(Forward());
}

void CrossbowProjectile::LifetimeOver() { EndLife(kLongLinger); }

}  // namespace game
