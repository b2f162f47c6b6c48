/*
 * Chooses what the character holds and passes the choice to the animator. The physics step polls
 * for a reason to draw the gun at night or take the tool by day, while the harvest tool's target
 * events and the start of dawn ask for changes directly. Every change goes through EquipItem,
 * which records the item at once; the animator's flags follow at once too, except for the gun,
 * which waits for its draw.
 */
#include "combat/player/PlayerItemSwitcher.h"

#include "app/data/GunConfig.h"
#include "app/frame/Async.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerAnimationsBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/animation/Animator.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {
constexpr float kDrawSeconds = 0.5F;  // from reaching for the gun to standing with it
constexpr float kPopSeconds = 0.2F;
}  // namespace

void ShowItemInHand(GameObject& model, bool held) {
    model.SetActive(held);
    model.SetLocalScale(held ? 0.F : 1.F);
    // An earlier pop may still be running, and it would go on writing the scale against the new
    // tween.
    KillTweens(&model);
    TweenScale(model, held ? 1.F : 0.F, kPopSeconds).SetEase(Ease::InSine);
}

void PlayerItemSwitcher::OnCreate() {
    playerBehaviour = gameObject->Get<PlayerBehaviour>();
    animator = gameObject->GetInChildren<Animator>();
    mineToolBehaviour = gameObject->GetInChildren<HarvestToolBehaviour>();
    gunBehaviour = gameObject->GetInChildren<GunBehaviour>();
    Scene::Ready(this, [this] {
        Game::Current()->dayNightManager->OnNightToDayTransitionStarted.Subscribe(
            this, &PlayerItemSwitcher::OnNightToDayTransitionStarted);
        mineToolBehaviour->OnTargetLock.Subscribe(this, &PlayerItemSwitcher::OnHarvestTargetLock);
        mineToolBehaviour->OnTargetLost.Subscribe(this, &PlayerItemSwitcher::OnHarvestTargetLost);
    });
}

void PlayerItemSwitcher::OnPhysicsStep() {
    const Game* game = Game::Current();
    if (!game) return;
    if (!IsEquipping()) EquipProcessCompleted = true;
    if (!game->dayNightManager->IsDay) {
        // The test of EquippedItem keeps this from restarting the draw at each physics step.
        if (EquippedItem != PlayerItem::Gun && !game->enemyManager->aliveEnemies.empty()) EquipItem(PlayerItem::Gun);
    } else if (EquippedItem != PlayerItem::HarvestTool && mineToolBehaviour->Target) {
        // A target locked during a reload is refused by OnHarvestTargetLock, so asking again at
        // each step picks the tool up once the reload ends.
        OnHarvestTargetLock();
    }
}

bool PlayerItemSwitcher::IsEquipping() const { return animator->IsInState(kPlayerUpperBodyLayer, "Equip"); }

void PlayerItemSwitcher::EquipItem(PlayerItem item) {
    // Set before the draw has finished, so PlayerLookPoint and PlayerMovement already treat the
    // character as armed during kDrawSeconds.
    EquippedItem = item;
    if (item != PlayerItem::Gun) {
        ShowHeldItem(item);
        (item == PlayerItem::HarvestTool ? OnToolEquipped : OnNoItemsEquipped).Raise();
        return;
    }
    animator->SetTrigger("Equip");
    EquipProcessCompleted = false;
    Async::DelayScaledTime(this, kDrawSeconds, [this] {
        if (EquippedItem != PlayerItem::Gun) return;  // dawn came first
        ShowHeldItem(PlayerItem::Gun);
        if (gunBehaviour->Config) gunBehaviour->Config->equipSoundGameplay.Play2D();
    });
}

void PlayerItemSwitcher::ShowHeldItem(PlayerItem item) const {
    animator->SetBool("IsGunEquipped", item == PlayerItem::Gun);
    animator->SetBool("IsToolEquipped", item == PlayerItem::HarvestTool);
}

void PlayerItemSwitcher::OnHarvestTargetLock() {
    if (!gunBehaviour->Reloading) EquipItem(PlayerItem::HarvestTool);
}

void PlayerItemSwitcher::OnNightToDayTransitionStarted() {
    // A dead character keeps what was in hand.
    if (playerBehaviour->Alive()) EquipItem(PlayerItem::None);
}

}  // namespace game
