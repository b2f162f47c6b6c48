/*
 * Keeps the sound parameters in step with the run. Events from the day cycle, the game, the
 * enemies and the character arrive through subscriptions, and the day and night handlers tween the
 * public values. Init needs a current Game, while GlobalSoundEffectsManager waits for the scene by
 * itself.
 */
#include "app/sound/SoundManagers.h"

#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {
constexpr float kDayMusicRiseSeconds = 4;
}

void GameSoundsManager::Init() {
    Game& run = *Game::Current();
    run.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, &GameSoundsManager::StartDay);
    run.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &GameSoundsManager::StartNight);
    run.dayNightManager->OnGameWin.Subscribe(this, &GameSoundsManager::OnGameWin);
    run.OnGameStarted.Subscribe(this, &GameSoundsManager::OnGameStarted);
    run.enemyManager->OnEnemiesNumberChanged.Subscribe(this, &GameSoundsManager::OnEnemiesNumberChanged);
    run.playerBehaviour->OnDie.Subscribe(this, &GameSoundsManager::OnPlayerDied);
    App::OnGamePausedChanged.Subscribe(this, &GameSoundsManager::OnGamePausedChanged);
}

void GameSoundsManager::StartDay() {
    const float duration = Game::Current()->dayNightManager->dayPreset.transitionDuration;
    LerpDaynightSound(true, duration);
    // The music starts to rise when the transition has ended, so it reaches full intensity four
    // seconds after that.
    Async::Delay(this, duration, [this] { LerpDayMusicIntensity(kDayMusicRiseSeconds); });
}

void GameSoundsManager::StartNight() {
    LerpDaynightSound(false, Game::Current()->dayNightManager->nightPreset.transitionDuration);
}

void GameSoundsManager::LerpDaynightSound(bool towardsDay, float duration) {
    // Jumps to the opposite end first, because the target below is computed from it: towards day
    // it starts at 0 and runs to 1.
    dayNight = towardsDay ? 0 : 1;
    TweenField(this, dayNight, 1 - dayNight, duration);
}

void GameSoundsManager::LerpDayMusicIntensity(float duration) {
    // The value is whole, so it does not glide: it turns from 0 to 1 about when the tween passes
    // one half.
    TweenFloat(this, 0, 1, duration, [this](float value) { dayMusicIntensity = RoundToInt(value); });
}

void GlobalSoundEffectsManager::OnCreate() {
    Scene::Ready(this, [this] {
        Game::Current()->playerBehaviour->OnDamageTaken.Subscribe(this, [this](int /*amount*/) {
            // A hit in the fog leaves the target as it is.
            if (!Game::Current()->playerBehaviour->InFog) lowPassFilterTargetValue = 0;
        });
        Game::Current()->OnGameStarted.Subscribe(this, [] { Sounds().gamePause.Play2D(); });
    });
}

}  // namespace game
