/*
 * Connects a gun model to its GunBehaviour and tracks two quantities: spin-up, which grows while
 * the player wants to shoot, and barrel heat, which shots raise and time lowers. Init must come
 * before aiming or firing, since those read the owner without a check. LevelMuzzle and Fire are
 * the tools with which a derived gun aims and sends off its bullets.
 */
#include "combat/guns/GunPrefab.h"

#include "app/data/GunConfig.h"
#include "app/input/InputManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/guns/GunProjectile.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/PlayerLookPoint.h"
#include "engine/particles/ParticleSystem.h"

namespace game {
namespace {

constexpr float kSpinUpRate = 2;
constexpr float kCoolingDelay = 0.3F;  // seconds after a shot

}  // namespace

void GunPrefab::Init(GunBehaviour& owner) {
    gunBehaviour = &owner;
    owner.OnShoot.Subscribe(this, &GunPrefab::OnShoot);
    // The pointer names the base method, but the call is virtual, so a model's override runs; the
    // same holds for OnReloaded.
    owner.OnReloadStart.Subscribe(this, &GunPrefab::OnReloadStart);
    owner.OnReloadEnd.Subscribe(this, &GunPrefab::OnReloaded);
    // Equipping clears the heat alone; spin-up and the cooling delay keep their values.
    run::Player().eventsListener->OnItemEquipEvent.Subscribe(this, [this] { CurrentHeatNormalized = 0; });
}

// The chest is the goal only with a target, without manual aim, and while the target is not
// standing up. Otherwise the look point is moved to the muzzle's height, which keeps the shot
// level.
Vec3 GunPrefab::GetBulletForwardTargetDirection() const {
    const EnemyBehaviour* target = gunBehaviour->Target;
    if (target && !InputManager::Instance->manualAimInputAction.IsPressed() &&
        target->ragdollBehaviour->CurrentState != RagdollState::StandingUp) {
        return Direction(Muzzle(), target->ragdollBehaviour->chestBone->Position());
    }
    return Direction(Muzzle(), WithY(run::Player().lookPoint->Position(), Muzzle().y));
}

void GunPrefab::OnReloaded() {
    canDecreaseHeatTimer = 0;
    CurrentHeatNormalized = 0;
    heatUpTimer = 0;
}

void GunPrefab::LaunchBullet() {
    damage = int(run::Stat(UpgradeTypeEnum::Gun_BulletDamage));
    // The clip must still be full here, so this has to run before the shot's round is taken off.
    // The stat is truncated before doubling: 12.7 gives 12, then 24.
    if (gunBehaviour->CurrentClipSize == gunBehaviour->MaxClipSize &&
        run::Bought(UpgradeTypeEnum::Gun_FirstShotDoubleDamageUnlock)) {
        damage *= 2;
    }
}

void GunPrefab::OnFrame() {
    // Testing before adding lets the timer pass the threshold by up to one step. A threshold of 1
    // takes about half a second. Letting go of the trigger does not lower it.
    if (gunBehaviour && heatUpTimer <= heatUpThreshold && gunBehaviour->WantsToShoot() && gunBehaviour->IsReady()) {
        heatUpTimer += kSpinUpRate * Time::Delta();
    }
    canDecreaseHeatTimer -= Time::Delta();
    if (CanDecreaseHeat())
        CurrentHeatNormalized = MoveTowards(CurrentHeatNormalized, 0, heatDecreaseRate * Time::Delta());
    // smokePs is touched only when smoke is wanted, so it may stay null at 0. Heat 0.55 with a
    // maximum of 10 gives 5 particles a second.
    if (maxSmokeParticles != 0) {
        smokePs->SetEmissionRate(CanDecreaseHeat() ? std::floor(CurrentHeatNormalized * float(maxSmokeParticles)) : 0);
    }
}

Vec3 GunPrefab::LevelMuzzle() const {
    const Vec3 aim = GetBulletForwardTargetDirection();
    bulletSpawnTransform->SetForward(Flat(aim));
    return aim;
}

void GunPrefab::Fire(GunProjectile& bullet, Vec3 from, Vec3 direction, int bulletDamage) const {
    const FirendlyProjectileConfig& flight = gunBehaviour->Config->bulletConfig;
    bullet.gameObject->SetPose(from, LookRotation(direction));
    bullet.Setup(flight.lifetime, bulletDamage, flight.speed, nullptr);
}

void GunPrefab::OnShoot() {
    // Each shot restarts the delay, so fire with gaps shorter than 0.3 seconds never lets the
    // barrel cool.
    canDecreaseHeatTimer = kCoolingDelay;
    CurrentHeatNormalized = Clamp01(CurrentHeatNormalized + heatAdditionPerBullet);
}

}  // namespace game
