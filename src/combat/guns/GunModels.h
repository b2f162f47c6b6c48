/*
 * Specialises GunPrefab into concrete guns that differ in how a shot leaves the muzzle. Aim, shot
 * damage, heat and spin-up stay in the base, so an override of LaunchBullet needs the base call to
 * have `damage` worked out afresh, and an override of OnFrame needs it to keep heat and smoke
 * moving. Only the gatling gun and the pump shotgun have a frame step of their own.
 */
#pragma once

#include "app/sound/SoundEvent.h"
#include "combat/guns/GunPrefab.h"

namespace engine {
class MeshRenderer;
}

// The six guns. Each decides its shot pattern and its muzzle flash.
namespace game {

class RevolverGun : public GunPrefab {
public:
    void CreateMuzzleFlash(const GameObject& targetTransform) override;
    void OnReloadStart() override;
    void LaunchBullet() override;
};

class SawedOffShotgunGun : public GunPrefab {
public:
    void CreateMuzzleFlash(const GameObject& targetTransform) override;
    void LaunchBullet() override;
};

class GatlingGun : public GunPrefab {
public:
    MeshRenderer* barrelRendered = nullptr;
    GameObject* barrel = nullptr;
    ParticleSystem* barrelHeatLeft = nullptr;
    ParticleSystem* barrelHeatRight = nullptr;
    ParticleSystem* bulletCaseVFX = nullptr;
    GameObject* gunSideBulletTransform = nullptr;

    void CreateMuzzleFlash(const GameObject& targetTransform) override;
    // Hides the base reset, so heat and spin-up are cleared after a reload only if the override
    // calls GunPrefab::OnReloaded.
    void OnReloaded() override;
    void LaunchBullet() override;
    void OnFrame() override;
    // Drops the spin-up, so a gun with a threshold above 0 must spin up from nothing once it is
    // enabled again. Barrel heat is left alone.
    void OnDisable() override { heatUpTimer = 0; }

private:
    int NextBulletDamage();
    void LaunchSideBullet();
    void RefreshGlow() const;

    float processTimer = 0;
    int everyEightBulletCounter = 0;
    int everyFifthBulletCounter = 0;
};

class HuntingRifle : public GunPrefab {
public:
    void CreateMuzzleFlash(const GameObject& targetTransform) override;
    void LaunchBullet() override;
};

class PumpShotgun : public GunPrefab {
public:
    static constexpr float kPumpRest = 0.14F;  // the pump's local z
    // A full stroke is 0.14 - 0.014 = 0.126 along z.
    static constexpr float kPumpPulled = 0.014F;

    SoundEvent shotAfterPump;
    ParticleSystem* bulletCaseVFX = nullptr;
    GameObject* pumpModel = nullptr;
    /// Where the left hand holds the pump.
    GameObject* hadPosition = nullptr;

    void CreateMuzzleFlash(const GameObject& targetTransform) override;
    void LaunchBullet() override;
    void OnFrame() override;

private:
    void Pump();
};

class CrossbowGun : public GunPrefab {
public:
    void CreateMuzzleFlash(const GameObject& targetTransform) override;
    void LaunchBullet() override;
};

}  // namespace game
