#pragma once

#include "app/Prelude.h"

// The game is silent. These follow the run as a sound engine would need, and mark where one would be driven.
namespace game {

class SoundManager : public Component {
public:
    bool enableDebugMessages = false;

    void Init() {}
    void SetPaused(bool /*paused*/) {}
    void StopAll() {}
};

/// The run's music and ambience.
class GameSoundsManager : public Component {
public:
    /// The values for the "DayNight" (1 by day) and "DayMusicIntensity" parameters.
    float dayNight = 1;
    int dayMusicIntensity = 0;

    void Init();

private:
    void StartDay();
    void StartNight();
    void LerpDaynightSound(bool towardsDay, float duration);
    void LerpDayMusicIntensity(float duration);
    void OnGameStarted() {}
    void OnEnemiesNumberChanged() {}
    void OnPlayerDied() {}
    void OnGameWin() {}
    void OnGamePausedChanged(bool /*paused*/) {}
};

/// Muffles the run when the character is hit.
class GlobalSoundEffectsManager : public Component {
public:
    float lowPassFilterTargetValue = 1;

    void OnCreate() override;
};

}  // namespace game
