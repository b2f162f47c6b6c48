/*
 * Ties the campfire to the player and the time of day. Each physics step measures the player's
 * distance, which decides whether the visuals are drawn and how strong the ring is. The day and
 * night transitions fade the light and switch the ring.
 */
#include "world/resources/CampfireBehaviour.h"

#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/ResourceEffects.h"

namespace game {
namespace {

constexpr float kStartDistance = 2;
constexpr float kVisibleDistance = 17;
constexpr float kRingAlphaInRange = 0.18F;
constexpr float kRingAlpha = 0.04F;
constexpr float kRingFadeSeconds = 0.2F;
constexpr float kNightIntensity = 4;
constexpr float kDayIntensity = 0.8F;
constexpr float kLightFadeSeconds = 2;

}  // namespace

void CampfireBehaviour::OnCreate() {
    Scene::Ready(this, [this] {
        Game& game = *Game::Current();
        game.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, [this] { SetNight(true); });
        game.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, [this] { SetNight(false); });
        // Drops read this pointer to find the place they fly to.
        game.campfire = this;
    });
}

void CampfireBehaviour::OnEnable() {
    // Enabling the fire moves the player to two units from it, on the side opposite to its forward
    // axis.
    Game::Current()->playerBehaviour->gameObject->SetPosition(Position() - kForward * kStartDistance);
}

void CampfireBehaviour::OnPhysicsStep() {
    const Game* game = Game::Current();
    if (!game) return;
    const PlayerBehaviour& player = *game->playerBehaviour;
    const float distance = Distance(player.Position(), Position());
    renderHolder->SetActive(distance < kVisibleDistance);
    // A player who holds the gun counts as out of range, however close.
    SetPlayerInRange(distance < interactRadius && player.itemSwitcher->EquippedItem != PlayerItem::Gun);
}

void CampfireBehaviour::SetPlayerInRange(bool inRange) {
    // This runs every physics step, so without the early return the fade would restart each time
    // and hardly advance.
    if (inRange == isPlayerInRange) return;
    isPlayerInRange = inRange;
    // An unfinished fade would otherwise compete with the new one for the same alpha.
    KillTweens(areaHighlight);
    TweenField(areaHighlight, areaHighlight->color.a, inRange ? kRingAlphaInRange : kRingAlpha, kRingFadeSeconds)
        .SetEase(Ease::InSine);
}

void CampfireBehaviour::SetNight(bool night) const {
    areaHighlight->gameObject->SetActive(!night);
    TweenField(light, light->intensity, night ? kNightIntensity : kDayIntensity, kLightFadeSeconds)
        .SetEase(Ease::Linear);
}

void CampfireBehaviour::PlayFireVfx() const { Game::Current()->vfxPool->TakeAt<ResourceEnterFireVFX>(Position()); }

}  // namespace game
