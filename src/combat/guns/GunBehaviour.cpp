/*
 * Runs the gun from frame to frame over a shared clip count, cooldown, target and pair of reload
 * flags. On a night frame it looks at reloading first, then shooting, then targeting, so a shot
 * uses the target found in an earlier frame. Gun and Config are filled by OnGameStarted, and
 * upgrades bought later reach the gun through OnSkillPurchased. Skipping the frame outside
 * gameplay keeps Gun from being used before it exists.
 */
#include "combat/guns/GunBehaviour.h"

#include "app/data/GunConfig.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/input/InputManager.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunPrefab.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {
namespace {

using enum UpgradeTypeEnum;

constexpr float kTargetingInterval = 0.1F;
constexpr float kShotCooldown = 2;  // counted down at the fire rate
constexpr float kOpeningHaste = 1.5F;
constexpr int kOpeningBullets = 2;
constexpr float kPauseAfterReload = 0.1F;

bool GunHeld() { return run::Player().itemSwitcher->EquippedItem == PlayerItem::Gun; }

}  // namespace

GameObject* GunBehaviour::BulletSpawnTransform() const { return Gun ? Gun->bulletSpawnTransform : gameObject; }

bool GunBehaviour::WantsToShoot() const {
    // Auto-shot needs a target, while the attack action fires without one.
    return InputManager::Instance->attackInputAction.IsPressed() || (App::settingsSaveData.autoShot == 1 && Target);
}

bool GunBehaviour::IsReady() const {
    // delayAfterReloadActive outlasts Reloading by 0.1 seconds, so both are tested.
    return !Reloading && CurrentClipSize > 0 && !delayAfterReloadActive && !run::Player().itemSwitcher->IsEquipping() &&
           GunHeld() && gunModel->ActiveInHierarchy();
}

void GunBehaviour::OnCreate() {
    // The subscriptions reach into the game and the player, so they wait until the scene is ready.
    // In a scene without a game nothing is subscribed.
    Scene::Ready(this, [this] {
        Game* game = Game::Current();
        if (!game) return;
        game->OnGameStarted.Subscribe(this, &GunBehaviour::OnGameStarted);
        game->skillsManager->OnSkillPurchased.Subscribe(this, &GunBehaviour::OnSkillPurchased);
        run::Player().eventsListener->OnItemEquipEvent.Subscribe(this, &GunBehaviour::OnItemEquip);
        run::Player().itemSwitcher->OnNoItemsEquipped.Subscribe(this, &GunBehaviour::OnItemEquip);
        game->dayNightManager->OnNightToDayTransitionStarted.Subscribe(this,
                                                                       &GunBehaviour::OnNightToDayTransitionStarted);
    });
}

void GunBehaviour::OnGameStarted() {
    Config = GamePrepareDialog::Find()->weaponSelection->SelectedGunConfig;
    Gun = Instantiate("Gun", *Config->gunPrefab, gunModel).Get<GunPrefab>();
    Gun->Init(*this);
    viewRange = PlayerBehaviour::ViewRange();
    MaxClipSize = CurrentClipSize = int(Helper::GetStatBaseValue(Gun_ClipBulletsIncrease));
    OnSkillPurchased();
}

void GunBehaviour::OnSkillPurchased() {
    fireRate = run::Stat(Gun_FireRate);
    reloadDuration = run::Stat(Gun_ReloadRate);
    // Raises the limit without adding bullets: a full clip of 6 becomes 6 of 8, and CanReload then
    // allows a reload.
    MaxClipSize = int(run::Stat(Gun_ClipBulletsIncrease));
}

void GunBehaviour::OnItemEquip() {
    ShowItemInHand(*gunModel, GunHeld());
    // Runs for any change of item, so putting the gun away fills the clip too.
    CurrentClipSize = MaxClipSize;
}

void GunBehaviour::OnNightToDayTransitionStarted() {
    Target = nullptr;
    Reloading = false;
    CurrentClipSize = MaxClipSize;
    delayAfterReloadActive = false;
    // Raised even if no reload was running, so listeners that began something at OnReloadStart can
    // end it.
    OnReloadEnd.Raise();
}

void GunBehaviour::OnFrame() {
    const Game* game = Game::Current();
    if (!game || !game->InGameplay) return;
    if (!game->dayNightManager->IsDay) {
        ProcessReloading();
        ProcessShooting();
    }
    // Outside the night check, so targets are also sought by day.
    if (AutoTarget) ProcessTargeting();
}

void GunBehaviour::ProcessReloading() {
    const bool empty = CurrentClipSize <= 0 && MaxClipSize > 0;
    // An empty clip reloads by itself. With bullets left it takes the reload action, and CanReload
    // turns that down when the clip is full.
    if ((empty || InputManager::Instance->reloadInputAction.IsPressed()) && CanReload()) Reload();
}

void GunBehaviour::ProcessShooting() {
    if (!App::Paused() && WantsToShoot() && CanShoot()) Shoot();
    if (shootCooldownTimer <= 0) return;
    // Tested after the shot has been counted. In a clip of 6, the first shot leaves 5, which is
    // above 4 and hurries the next one; the second leaves 4, which does not. At a fire rate of 4
    // the wait drops from 0.5 to about 0.33 seconds.
    const bool hasty =
        CurrentClipSize > MaxClipSize - kOpeningBullets && run::Bought(Gun_FirstTwoBulletsShootsFasterUnlock);
    shootCooldownTimer -= Time::Delta() * fireRate * (hasty ? kOpeningHaste : 1);
}

void GunBehaviour::ProcessTargeting() {
    targetingTimer -= Time::Delta();
    if (targetingTimer > 0) return;
    targetingTimer = kTargetingInterval;
    EnemyBehaviour* closest = Helper::FindClosestEnemy(run::Player().Position(), {}, viewRange);
    // Raised before Target changes, so a listener that reads Target still sees the old one. Going
    // straight from one enemy to another raises OnTargetLock with no OnTargetLost between.
    if (closest != Target) (closest ? OnTargetLock : OnTargetLost).Raise();
    Target = closest;
}

bool GunBehaviour::CanShoot() const { return shootCooldownTimer <= 0 && IsReady() && Gun->IsHeatedUp(); }

void GunBehaviour::Shoot() {
    shootCooldownTimer = kShotCooldown;
    Gun->LaunchBullet();
    // Counted after the launch and before OnShoot, so OnShoot's listeners see the bullets that are
    // left.
    --CurrentClipSize;
    Gun->CreateMuzzleFlash(*BulletSpawnTransform());
    Config->shootSound.Play2D();
    OnShoot.Raise();
}

void GunBehaviour::Reload() {
    Reloading = true;
    delayAfterReloadActive = true;
    Async::DelayScaledTime(this, reloadDuration, [this] {
        CurrentClipSize = MaxClipSize;
        // The clip is already full here but Reloading is still true, so a listener cannot start
        // another reload or a shot from this event.
        OnReloadEnd.Raise();
        Reloading = false;
        Async::DelayScaledTime(this, kPauseAfterReload, [this] { delayAfterReloadActive = false; });
    });
    OnReloadStart.Raise();
}

}  // namespace game
