#pragma once

#include "app/Prelude.h"

namespace game {

class EnemyBehaviour;
class GunPrefab;
struct GunConfig;

/// The character's gun: picks a target, fires at night, counts the clip and reloads.
class GunBehaviour : public Component {
public:
    /// Holds the gun's model in the hand; shown exactly while the gun is held.
    GameObject* gunModel = nullptr;

    bool Reloading = false;
    int MaxClipSize = 0;
    int CurrentClipSize = 0;
    bool AutoTarget = true;
    /// A shot every 2 / fireRate seconds.
    float fireRate = 0;
    float reloadDuration = 0;
    /// Both null until the run starts.
    GunPrefab* Gun = nullptr;
    const GunConfig* Config = nullptr;
    Ref<EnemyBehaviour> Target;

    Event<> OnAutoTargetChanged;
    Event<> OnTargetLock;
    Event<> OnTargetLost;
    Event<> OnShoot;
    Event<> OnReloadStart;
    Event<> OnReloadEnd;

    /// The muzzle, or this object while there is no gun.
    GameObject* BulletSpawnTransform() const;
    bool CanReload() const { return !Reloading && CurrentClipSize != MaxClipSize; }
    /// The attack action is held, or auto-shot has a target.
    bool WantsToShoot() const;
    /// In the hand and loaded, whatever the cooldown and the spin-up.
    bool IsReady() const;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnGameStarted();
    void OnSkillPurchased();
    void OnItemEquip();
    void OnNightToDayTransitionStarted();

    void ProcessReloading();
    void ProcessShooting();
    void ProcessTargeting();
    bool CanShoot() const;
    void Shoot();
    void Reload();

    float targetingTimer = 0;
    float viewRange = 0;
    float shootCooldownTimer = 0;
    bool delayAfterReloadActive = false;
};

}  // namespace game
