#pragma once

#include "app/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GunBehaviour;
class GunProjectile;

/// The base of the gun models: muzzle, aim, shot damage, spin-up and barrel heat.
/// Until Init it is only a model, which the pre-run pages may show.
class GunPrefab : public Component {
public:
    /// The spin-up needed before a shot; it grows by 2 a second.
    float heatUpThreshold = 0;
    ParticleSystem* smokePs = nullptr;
    GameObject* bulletSpawnTransform = nullptr;
    /// Where the left hand supports the gun; null for a one-handed gun.
    GameObject* foregrip = nullptr;
    float heatAdditionPerBullet = 0;
    /// Particles a second at full heat; 0 for no smoke.
    int maxSmokeParticles = 0;
    float heatDecreaseRate = 0;
    float CurrentHeatNormalized = 0;

    void Init(GunBehaviour& owner);
    bool CanDecreaseHeat() const { return canDecreaseHeatTimer <= 0; }
    bool IsHeatedUp() const { return heatUpTimer >= heatUpThreshold; }
    /// From the muzzle to the target's chest, or else level towards the look point.
    Vec3 GetBulletForwardTargetDirection() const;

    virtual void CreateMuzzleFlash(const GameObject& /*targetTransform*/) {}
    virtual void OnReloadStart() {}
    virtual void OnReloaded();
    /// Works out `damage`; the models then fire their pattern.
    virtual void LaunchBullet();
    void OnFrame() override;

protected:
    /// Turns the muzzle level towards the aim, and returns the aim.
    Vec3 LevelMuzzle() const;
    /// Sends off a projectile that was just taken from its pool.
    void Fire(GunProjectile& bullet, Vec3 from, Vec3 direction, int bulletDamage) const;
    Vec3 Muzzle() const { return bulletSpawnTransform->Position(); }

    GunBehaviour* gunBehaviour = nullptr;
    int damage = 0;
    float heatUpTimer = 0;

private:
    void OnShoot();

    float canDecreaseHeatTimer = 0;
};

}  // namespace game
