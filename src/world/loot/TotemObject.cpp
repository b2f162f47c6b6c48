/*
 * Opens a shrine at dawn and closes it at dusk by switching its area collider and highlight. While
 * it is open, the trigger area tracks whether the player is in range and shows or hides the widget
 * that Setup took from the overlay's pool.
 */
#include "world/loot/TotemObject.h"

#include "app/dialogs/UIManager.h"
#include "app/run/Game.h"
#include "app/upgrades/UpgradesManager.h"
#include "engine/physics/Collider.h"
#include "screens/prompts/TotemOverlayDialog.h"
#include "screens/prompts/TotemWidget.h"
#include "world/daynight/DayNightManager.h"

namespace game {

void TotemObject::Setup() {
    // A repeated call keeps the widget it already has instead of taking a second one from the
    // pool.
    if (totemWidget) return;
    totemWidget = &Game::Current()->UIManager->GetDialog<TotemOverlayDialog>()->pool->Take<TotemWidget>();
    totemWidget->Setup(this);
}

void TotemObject::Unlock() {
    IsUnlocked = true;
    Game::Current()->skillsManager->Purchase(*upgrade);
}

void TotemObject::OnEnable() {
    // A shrine that is placed in the scene wakes before the run does.
    Scene::Ready(this, [this] {
        // The shrine may have been disabled while waiting for the scene. Subscribing now would
        // leave handlers behind that OnDisable has already had its chance to remove.
        if (!Running()) return;
        DayNightManager& cycle = *Game::Current()->dayNightManager;
        cycle.OnDayToNightTransitionStarted.Subscribe(this, [this] { SetOpen(false); });
        cycle.OnNightToDayTransitionStarted.Subscribe(this, [this] { SetOpen(true); });
    });
}

void TotemObject::OnDisable() {
    const Game* game = Game::Current();
    if (!game) return;
    game->dayNightManager->OnDayToNightTransitionStarted.Unsubscribe(this);
    game->dayNightManager->OnNightToDayTransitionStarted.Unsubscribe(this);
}

void TotemObject::SetOpen(bool open) const {
    areaCollider->SetEnabled(open);
    areaHighlight->SetActive(open);
}

void TotemObject::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Constants::PLAYER) SetPlayerInRange(true);
}

void TotemObject::OnTriggerExit(Collider& other) {
    if (other.Layer() == Constants::PLAYER) SetPlayerInRange(false);
}

void TotemObject::SetPlayerInRange(bool inRange) {
    PlayerInRange = inRange;
    // The range is recorded even when there is no widget yet to show.
    if (totemWidget) totemWidget->SetVisible(inRange);
}

}  // namespace game
