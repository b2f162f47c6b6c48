/*
 * Runs drops that lie on the ground for a limited time. A pickup grows in with its collider off,
 * becomes touchable at full size and goes inactive when it is used or its lifetime ends. The
 * subclasses define the effect of a touch and raise a flag in Game in Setup, which is cleared some
 * time after OnDisable.
 */
#include "world/loot/Pickup.h"

#include "app/dialogs/UIManager.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Collider.h"
#include "screens/worldwidgets/PickupTimerWidget.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/loot/LootEffects.h"

namespace game {
namespace {

constexpr float kTimerHeight = 1.8F;
constexpr float kEffectHeight = 1.5F;
// Seconds after a pickup has gone in which no other of its kind drops.
constexpr float kHealthCooldown = 25;
constexpr float kDamageCooldown = 12;

void ClearAfter(float seconds, bool Game::*flag) {
    Game* game = Game::Current();
    if (!game || Component::SceneUnloading()) return;
    // The delay is started on the game, not on the pickup, which is just being disabled.
    Async::DelayScaledTime(game, seconds, [game, flag] { game->*flag = false; });
}

}  // namespace

void Pickup::Setup() {
    // The lifetime also covers the growing: with a lifetime of 10 and a canPickTimer of 1, about 9
    // seconds remain for touching it.
    lifetimeLeft = lifetime;
    collider->SetEnabled(false);
    gameObject->SetLocalScale(0);
    // A growth tween left from an earlier use would compete with the one started below.
    KillTweens(gameObject);
    TweenScale(*gameObject, 1, canPickTimer).OnComplete([this] {
        collider->SetEnabled(true);
        GameObjectPool& widgets = *Game::Current()->UIManager->GetDialog<WorldDialog>()->floatingTextPool;
        widgets.TakeAt<PickupTimerWidget>(Position() + kUp * kTimerHeight).Setup(this);
    });
}

void Pickup::OnFrame() {
    if (lifetimeLeft > 0) lifetimeLeft -= Time::Delta();
    if (lifetimeLeft <= 0) Deactivate();
}

void Pickup::OnTriggerEnter(Collider& other) {
    PlayerBehaviour& player = *Game::Current()->playerBehaviour;
    if (player.Alive() && other.Layer() == Constants::PLAYER) Touch(player);
}

void Pickup::OnDisable() { collider->SetEnabled(false); }

void HealthPickup::Setup() {
    Pickup::Setup();
    Game::Current()->isHealthPickupActive = true;
}

// Runs for a pickup that timed out as well as for one that was used, so the cooldown follows
// either end.
void HealthPickup::OnDisable() {
    Pickup::OnDisable();
    ClearAfter(kHealthCooldown, &Game::isHealthPickupActive);
}

void HealthPickup::Touch(PlayerBehaviour& player) {
    // The pickup stays active and its lifetime runs on. Touch is called on entering, so a player
    // hurt while standing in it has to step out and in again.
    if (player.CurrentHealth >= player.MaxHealth) return;
    player.Heal();
    Sounds().lifePickup.Play2D();
    Game::Current()->vfxPool->TakeAt<HealthDropPickedVFX>(Position() + kUp * kEffectHeight);
    Deactivate();
}

void DamagePickup::Setup() {
    Pickup::Setup();
    Game::Current()->isDamagePickupActive = true;
}

void DamagePickup::OnDisable() {
    Pickup::OnDisable();
    ClearAfter(kDamageCooldown, &Game::isDamagePickupActive);
}

void DamagePickup::Touch(PlayerBehaviour& player) {
    player.TakeDamage(1, false);
    Game::Current()->vfxPool->TakeAt<DamageDropPickedVFX>(Position() + kUp * kEffectHeight);
    Deactivate();
}

}  // namespace game
