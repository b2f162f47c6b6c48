/*
 * Restarts the tweens of the post effect values, and ties the volume manager to the run's dusk,
 * dawn and damage events while it is enabled.
 */
#include "app/sound/PostEffects.h"

#include "app/frame/Async.h"
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {
constexpr float kHitEffectSeconds = 1.2F;
}

void PostProcessingManager::Retarget(Tween& tween, float& value, float target, float duration, Ease ease) {
    // Without this the old tween would go on writing the same value against the new one.
    tween.Kill();
    tween = TweenField(this, value, target, duration).SetEase(ease).InRealTime();
}

void PostEffectsVolumeManager::OnEnable() {
    // Game::Current() is dereferenced unchecked, so the subscribing waits for the scene to be
    // ready.
    Scene::Ready(this, [this] {
        const Game& run = *Game::Current();
        run.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &PostEffectsVolumeManager::OnDusk);
        run.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, &PostEffectsVolumeManager::OnDawn);
        run.playerBehaviour->OnDamageTaken.Subscribe(this, &PostEffectsVolumeManager::OnPlayerDamageTaken);
    });
}

void PostEffectsVolumeManager::OnDisable() {
    const Game* run = Game::Current();
    // The run can be gone before this component, and then there is nothing to leave.
    if (!run) return;
    run->dayNightManager->OnDayToNightTransitionStarted.Unsubscribe(this);
    run->dayNightManager->OnNightToDayTransitionStarted.Unsubscribe(this);
    run->playerBehaviour->OnDamageTaken.Unsubscribe(this);
}

void PostEffectsVolumeManager::OnPlayerDamageTaken() {
    Async::Delay(this, kHitEffectSeconds, [this] { OnHitFaded(); });
}

}  // namespace game
