/*
 * Gives each gun its own way of firing. GunBehaviour calls LaunchBullet and then CreateMuzzleFlash
 * for each shot; a launch runs the base step first, then takes projectiles from the pool and fires
 * them. Spread comes from adding a share of the muzzle's right-hand vector to the aim, negative
 * for left. However many projectiles a launch fires, GunBehaviour takes one bullet from the clip.
 * The gatling gun also carries counters from shot to shot, and the pump shotgun ends its shot with
 * a delayed pump.
 */
#include "combat/guns/GunModels.h"

#include "app/frame/Async.h"
#include "combat/RunAccess.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/guns/GunEffects.h"
#include "combat/guns/Projectiles.h"
#include "combat/player/PlayerArmsRigBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using enum UpgradeTypeEnum;

// A spread is how far a shot goes to the right for each unit forwards.
constexpr int kRevolverShells = 4;
constexpr float kShellInterval = 0.02F;

constexpr float kGatlingNarrowSpread = 0.18F;
constexpr float kGatlingLeastSpread = 0.06F;
constexpr float kGatlingWidestSpread = 0.5F;
constexpr int kHeavyBulletPeriod = 5;
constexpr float kHeavyBulletFactor = 1.8F;
constexpr int kSideBulletPeriod = 8;
constexpr float kSideBulletSpread = 1.1F;
constexpr float kSideBulletLift = 0.04F;
constexpr float kBarrelSpin = 720;  // degrees a second for each unit of spin-up
constexpr float kGlowInterval = 0.2F;
constexpr float kFullGlowHeat = 0.8F;
constexpr float kShimmerHeat = 0.6F;
constexpr float kShimmerRate = 60;

constexpr float kPumpSpread = 0.4F;  // between two pellets
constexpr float kMiddlePelletFactor = 1.3F;
constexpr float kPumpDelay = 0.12F;
constexpr float kPumpStroke = 0.15F;
constexpr float kPumpPause = 0.05F;

struct Fan {
    float first;
    float step;
};

Fan SawedOffFan(float pellets) {
    if (pellets == 6) return {-1, 0.4F};
    if (pellets == 7) return {-1.05F, 0.35F};
    if (pellets == 10) return {-1.05F, 0.19F};
    return {-1.05F, 0.3F};
}

// Returned as the base type, so Fire can take whichever kind was drawn from the pool.
template <class Projectile = RevolverProjectile>
GunProjectile& Bullet() {
    return run::Bullets().Take<Projectile>();
}

template <class Effect>
void Flash(const GameObject& muzzle) {
    run::Effects().Take<Effect>().Setup(muzzle);
}

}  // namespace

void RevolverGun::CreateMuzzleFlash(const GameObject& targetTransform) { Flash<PistolMuzzleFlashVFX>(targetTransform); }

void RevolverGun::OnReloadStart() {
    for (int shell = 0; shell < kRevolverShells; ++shell) {
        // Each shell has a fixed start plus a random part: the first falls within 0 to 0.04
        // seconds, the last within 0.06 to 0.1. The spans overlap, so the clatter is uneven.
        const float delay = float(shell) * kShellInterval + Random::Range(0.F, 2 * kShellInterval);
        Async::DelayScaledTime(this, delay, [] { Sounds().bulletShellDropSand.Play2D(); });
    }
}

void RevolverGun::LaunchBullet() {
    GunPrefab::LaunchBullet();
    Fire(Bullet(), Muzzle(), GetBulletForwardTargetDirection(), damage);
}

void SawedOffShotgunGun::CreateMuzzleFlash(const GameObject& targetTransform) {
    Flash<ShotgunMuzzleFlashVFX>(targetTransform);
}

void SawedOffShotgunGun::LaunchBullet() {
    GunPrefab::LaunchBullet();
    // Read once before the loop, so all the pellets of a shot share one aim.
    const Vec3 aim = LevelMuzzle();
    const float pellets = run::Stat(Gun_BulletsPerShotIncrease);
    const Fan fan = SawedOffFan(pellets);
    for (int i = 0; float(i) < pellets; ++i) {
        Fire(Bullet(), Muzzle(), aim + (fan.first + fan.step * float(i)) * bulletSpawnTransform->Right(), damage);
    }
}

void GatlingGun::CreateMuzzleFlash(const GameObject& targetTransform) { Flash<PistolMuzzleFlashVFX>(targetTransform); }

void GatlingGun::OnReloaded() {
    GunPrefab::OnReloaded();
    // A reload starts the count to the side bullet again, while the count to the heavy bullet
    // carries over.
    everyEightBulletCounter = 0;
}

void GatlingGun::LaunchBullet() {
    GunPrefab::LaunchBullet();
    float spread = 0;
    if (run::Bought(Gun_BulletSpreadReducedByHalfUnlock)) {
        // With the upgrade a bullet can fly dead straight and strays by 0.18 at most.
        spread = Random::Range(-kGatlingNarrowSpread, kGatlingNarrowSpread);
    } else {
        // Without it, a side is drawn first and then an offset of at least 0.06, so no bullet goes
        // exactly along the aim.
        const float side = Random::Range(0, 2) == 0 ? -1 : 1;
        spread = side * Random::Range(kGatlingLeastSpread, kGatlingWidestSpread);
    }
    Fire(Bullet(), Muzzle(), GetBulletForwardTargetDirection() + spread * bulletSpawnTransform->Right(),
         NextBulletDamage());
    bulletCaseVFX->Emit(1);
    LaunchSideBullet();
}

int GatlingGun::NextBulletDamage() {
    const float plain = run::Stat(Gun_BulletDamage);
    // The order of the tests matters: the counter moves only once the upgrade is bought. Four
    // bullets then do plain damage, and the fifth resets the count and does 1.8 times as much,
    // rounded down, so 12 becomes 21.
    if (!run::Bought(Gun_EveryFifthBulletDoesMoreDamageUnlock) || ++everyFifthBulletCounter < kHeavyBulletPeriod) {
        return int(plain);
    }
    everyFifthBulletCounter = 0;
    return int(plain * kHeavyBulletFactor);
}

void GatlingGun::LaunchSideBullet() {
    // Counts in the same way, from the purchase on. The side bullet comes on top of the eighth
    // shot's own bullet and costs nothing from the clip.
    if (!run::Bought(Gun_EveryEightBulletFromGunSideUnlock) || ++everyEightBulletCounter < kSideBulletPeriod) return;
    everyEightBulletCounter = 0;
    const Vec3 direction =
        GetBulletForwardTargetDirection() + kSideBulletSpread * bulletSpawnTransform->Right() + kSideBulletLift * kUp;
    // Takes its place from the side of the gun but its height from the muzzle, so both bullets
    // start at the same level.
    Fire(Bullet(), WithY(gunSideBulletTransform->Position(), Muzzle().y), direction, damage);
}

void GatlingGun::OnFrame() {
    GunPrefab::OnFrame();
    // Scaled by frame time, so the speed does not depend on the frame rate: at a spin-up of 1, a
    // frame of 1/60 second turns the barrel 12 degrees.
    barrel->RotateLocal(AngleAxis(heatUpTimer * kBarrelSpin * Time::Delta(), kForward));
    processTimer -= Time::Delta();
    if (processTimer > 0) return;
    // The glow is refreshed five times a second, while the barrel turns every frame.
    processTimer = kGlowInterval;
    RefreshGlow();
}

void GatlingGun::RefreshGlow() const {
    const float heat = CurrentHeatNormalized;
    // Follows the heat up to 0.8 and then jumps to full.
    barrelRendered->material.emissionPower = heat > kFullGlowHeat ? 1 : heat;
    // Nothing shimmers up to a heat of 0.6; at 0.75 each side emits 45.
    const float rate = heat > kShimmerHeat ? std::floor(heat * kShimmerRate) : 0;
    barrelHeatLeft->SetEmissionRate(rate);
    barrelHeatRight->SetEmissionRate(rate);
}

void HuntingRifle::CreateMuzzleFlash(const GameObject& targetTransform) {
    Flash<PistolMuzzleFlashVFX>(targetTransform);
}

void HuntingRifle::LaunchBullet() {
    GunPrefab::LaunchBullet();
    Fire(Bullet<HuntingRifleProjectile>(), Muzzle(), GetBulletForwardTargetDirection(), damage);
}

void PumpShotgun::CreateMuzzleFlash(const GameObject& targetTransform) {
    Flash<ShotgunMuzzleFlashVFX>(targetTransform);
}

void PumpShotgun::LaunchBullet() {
    GunPrefab::LaunchBullet();
    const Vec3 aim = LevelMuzzle();
    // The five pellets sit at -0.8, -0.4, 0, 0.4 and 0.8, or at half of that with the upgrade.
    const float step = run::Bought(Gun_BulletSpreadReducedByHalfUnlock) ? kPumpSpread / 2 : kPumpSpread;
    // The product is cut to a whole number, so a damage of 25 becomes 32. It goes to the three
    // pellets at -1, 0 and 1.
    const int middleDamage =
        run::Bought(Gun_ThreeMiddleBulletsDoesMoreDamageUnlock) ? int(float(damage) * kMiddlePelletFactor) : damage;
    for (const int place : {-2, -1, 0, 1, 2}) {
        Fire(Bullet(), Muzzle(), aim + step * float(place) * bulletSpawnTransform->Right(),
             std::abs(place) < 2 ? middleDamage : damage);
    }
    Async::DelayScaledTime(this, kPumpDelay, [this] { Pump(); });
}

void PumpShotgun::Pump() {
    // Tested when the delay is over, since the clip or the time of day may have changed since the
    // shot. After the last bullet there is no pump, no case and no sound.
    if (gunBehaviour->CurrentClipSize <= 0 || run::IsDay()) return;
    // A quick second shot can come while the pump still moves, and two tweens would pull it to
    // different places.
    KillTweens(pumpModel);
    // Pulled back in 0.15 seconds, held for 0.05 and returned in 0.15, so a full stroke takes
    // 0.35.
    TweenLocalPosition(*pumpModel, kAxisZ, kPumpPulled, kPumpStroke).OnComplete([this] {
        TweenLocalPosition(*pumpModel, kAxisZ, kPumpRest, kPumpStroke).SetDelay(kPumpPause);
    });
    bulletCaseVFX->Emit(1);
    shotAfterPump.Play2D();
}

void PumpShotgun::OnFrame() {
    GunPrefab::OnFrame();
    // Set again each frame so that the left hand keeps to its place on the gun as the gun moves.
    // The check covers frames in which the gun has no GunBehaviour.
    if (gunBehaviour) run::Player().armsRig->leftHandAimTarget->SetPosition(hadPosition->Position());
}

void CrossbowGun::CreateMuzzleFlash(const GameObject& targetTransform) {
    Flash<CrossbowMuzzleFlashVFX>(targetTransform);
}

void CrossbowGun::LaunchBullet() {
    GunPrefab::LaunchBullet();
    const Vec3 aim = LevelMuzzle();
    Fire(Bullet<CrossbowProjectile>(), Muzzle(), aim, damage);
}

}  // namespace game
