#pragma once

#include "app/Prelude.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"

namespace engine {
class Decal;
class Light;
}  // namespace engine

namespace game {

/// The lighting that a cross-fade ends on.
struct DayNightPreset {
    float projectorIntensity = 0;
    /// Its rotation is the sun's target.
    GameObject* lightTransform = nullptr;
    float lightIntensity = 1;
    float forwardLightIntensity = 0;
    float playerHighlightIntensity = 0;
    float spotLightIntensity = 0;
    float shadowIntensity = 1;
    float transitionDuration = 0;  // seconds
    Color sunlightColor;
    Color skyColor;
    Color equatorColor;
    Ease ease = Ease::Linear;
};

/// The clock and the phase director of a run: day, dusk, night, dawn, until the chapter's last night is survived.
class DayNightManager : public Component {
public:
    void Init();
    /// Fades to morning, then starts the first counted day.
    void SetFirstDay();
    /// A day whose clock stands still until SetFirstDay.
    void StartFirstTutorialDay();
    void StartDay();
    /// Ends the day and starts the dusk.
    void StartNight();
    /// Starts the dawn.
    void StarNightToDayTransition();
    void WinGame();
    void StartTimeOfDayAnimation(const DayNightPreset& preset, Callback onCompleted, bool instantTransition = false);
    /// Puts the lights on the preset within the call, also while the game is paused.
    void ShowPreset(const DayNightPreset& preset) const;

    DayNightPreset dayPreset;
    DayNightPreset nightPreset;
    DayNightPreset eveningPreset;
    Light* directionalLight = nullptr;
    Light* spotLight = nullptr;
    Light* playerHighlight = nullptr;
    Light* forwardLight = nullptr;
    GameObject* lightTransform = nullptr;
    /// Optional.
    Decal* playerHighlightProjector = nullptr;

    /// True from the start of the dawn to the start of the dusk.
    bool IsDay = false;
    bool DayNightTransitionInProgress = false;
    float DayTimer = Constants::MORNING_TIME;  // in-game hours
    /// -1 before the first counted day; a night has the index of the day before it.
    int DayIndex = -1;

    Event<> OnDayStarted;
    Event<> OnNightStarted;
    Event<> OnNightToDayTransitionStarted;
    Event<> OnDayToNightTransitionStarted;
    Event<> OnGameWin;

private:
    void BeginMorning();
    void UpdateDayIndex();
    void StartDayProgression();
    void RunClock(float fromHour, float toHour, float seconds);
    void OnEnemiesNumberChanged();

    Tween dayTimerTween;
    TweenGroup dayNightTransitionTweenGroup;
};

}  // namespace game
