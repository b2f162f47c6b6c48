/*
 * Runs the day cycle as a chain of light fades, where the completion of one fade starts the next
 * phase. StartDay fades towards evening and ends in StartNight, which fades to full night. The
 * night itself has no timer: it lasts until the enemy manager has nobody alive and nobody left to
 * spawn, which Init subscribes to. Then the dawn fade leads back to StartDay. The fades share one
 * tween group and the clock has one tween, so a new phase replaces whatever the previous one left
 * running.
 */
#include "world/daynight/DayNightManager.h"

#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/services/AnalyticsManager.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "screens/end/GameEndDialog.h"
#include "world/resources/Resource.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kFirstDayLength = 52.5F;  // seconds
constexpr float kDayLengthGrowth = 4;     // seconds more each day
// The second day teaches buying a tile, so a poor first night is topped up.
constexpr int kPoorSouls = 7;
constexpr int kGiftSouls = 2;

int ReportedLevel() { return App::gameSaveData.unlockedDifficultyIndex; }

}  // namespace

void DayNightManager::Init() {
    Game::Current()->enemyManager->OnEnemiesNumberChanged.Subscribe(this, &DayNightManager::OnEnemiesNumberChanged);
}

void DayNightManager::SetFirstDay() {
    StartTimeOfDayAnimation(dayPreset, [this] { StartDay(); });
}

void DayNightManager::StartFirstTutorialDay() {
    const auto begin = [this] {
        BeginMorning();
        OnDayStarted.Raise();
        // The tutorial day does not advance DayIndex, so it is reported one ahead: from -1 it
        // gives 0, the index that the first counted day also reports.
        AnalyticsManager::instance->OnWaveStartDay(ReportedLevel(), DayIndex + 1);
    };
    StartTimeOfDayAnimation(dayPreset, begin, true);
}

// The order matters: BeginMorning sets the hour from which the clock starts, and UpdateDayIndex
// must come before StartDayProgression, which derives the day's length and the second-day gift
// from the index.
void DayNightManager::StartDay() {
    BeginMorning();
    UpdateDayIndex();
    StartDayProgression();
    OnDayStarted.Raise();
    AnalyticsManager::instance->OnWaveStartDay(ReportedLevel(), DayIndex);
}

void DayNightManager::BeginMorning() {
    IsDay = true;
    KillTweens(lightTransform);
    // A clock tween that still ran would overwrite the morning hour set below. The tutorial day
    // starts no new one, which is why its clock stands still.
    dayTimerTween.Kill();
    DayTimer = Constants::MORNING_TIME;
}

void DayNightManager::UpdateDayIndex() {
    const auto& nights = Game::Current()->difficultyManager->GetNightsDatabaseByDifficultyIndex();
    // Nights count from 0, so with 10 nights the last has index 9. The morning after it finds 10
    // == 9 + 1 and wins the run instead of moving on to an index without a night.
    if (int(nights.size()) == DayIndex + 1) {
        WinGame();
    } else {
        ++DayIndex;
    }
}

void DayNightManager::StartDayProgression() {
    const Game& game = *Game::Current();
    // Index 1 is the second counted day. A balance of 7 is raised to 9, while a balance of 8 gets
    // nothing.
    if (DayIndex == 1 && game.Souls->Amount <= kPoorSouls &&
        !game.tutorialManager->IsTutorialCompleted(Constants::ChunkUnlockTutorial)) {
        game.Souls->Add(kGiftSouls);
    }
    // The first counted day has index 0 and lasts 52.5 seconds; index 3 gives 52.5 + 4 * 3 = 64.5
    // seconds.
    const float dayLength = kFirstDayLength + kDayLengthGrowth * float(DayIndex);
    RunClock(DayTimer, Constants::EVENING_TIME, dayLength);
    // The evening fade is stretched over the whole day, so its completion starts the night just as
    // the clock reaches the evening hour. It must be set before the animation starts, which reads
    // it from the preset.
    eveningPreset.transitionDuration = dayLength;
    StartTimeOfDayAnimation(eveningPreset, [this] { StartNight(); });
}

void DayNightManager::StartNight() {
    // Set before the event is raised, so that its listeners already see night.
    IsDay = false;
    OnDayToNightTransitionStarted.Raise();
    DayNightTransitionInProgress = true;
    RunClock(Constants::EVENING_TIME, Constants::NIGHT_TIME, nightPreset.transitionDuration);
    StartTimeOfDayAnimation(nightPreset, [this] {
        DayNightTransitionInProgress = false;
        OnNightStarted.Raise();
    });
    Sounds().dayToNightTransition.Play2D();
    AnalyticsManager::instance->OnWaveStartNight(ReportedLevel(), DayIndex);
}

void DayNightManager::OnEnemiesNumberChanged() {
    const EnemyManager& enemies = *Game::Current()->enemyManager;
    // Both counts must be zero: a field that is empty between two spawns does not end the night. A
    // count that drops because the scene unloads must not start a dawn.
    if (SceneUnloading() || !enemies.aliveEnemies.empty() || enemies.GetRemainingEnemiesToSpawn() != 0) return;
    StarNightToDayTransition();
}

void DayNightManager::StarNightToDayTransition() {
    IsDay = true;
    // The clock restarts at 0 instead of going on from the night hour, so that it counts up to the
    // morning.
    RunClock(0, Constants::MORNING_TIME, dayPreset.transitionDuration);
    DayNightTransitionInProgress = true;
    StartTimeOfDayAnimation(dayPreset, [this] {
        DayNightTransitionInProgress = false;
        StartDay();
    });
    OnNightToDayTransitionStarted.Raise();
    Sounds().nightToDayTransition.Play2D();
}

void DayNightManager::WinGame() {
    Game& game = *Game::Current();
    // Goes on only if this call ended the run, so the end dialog and the win event do not follow a
    // refused attempt.
    if (!game.TryEndRun()) return;
    game.UIManager->GetDialog<GameEndDialog>()->Open(true);
    OnGameWin.Raise();
}

void DayNightManager::RunClock(float fromHour, float toHour, float seconds) {
    dayTimerTween.Kill();
    DayTimer = fromHour;
    dayTimerTween = TweenField(this, DayTimer, toHour, seconds).SetEase(Ease::Linear);
}

void DayNightManager::StartTimeOfDayAnimation(const DayNightPreset& preset, Callback onCompleted,
                                              bool instantTransition) {
    const float seconds = instantTransition ? 0 : preset.transitionDuration;
    TweenGroup& fades = dayNightTransitionTweenGroup;
    fades.Kill();
    // Returns the tween so that a call can chain SetEase; the fades that do not chain it keep the
    // tween's default ease.
    const auto fade = [&](auto& field, auto to) {
        const Tween tween = TweenField(this, field, to, seconds);
        fades.Add(tween);
        return tween;
    };
    fade(forwardLight->intensity, preset.forwardLightIntensity);
    fade(playerHighlight->intensity, preset.playerHighlightIntensity);
    fade(spotLight->intensity, preset.spotLightIntensity);
    fade(directionalLight->intensity, preset.lightIntensity).SetEase(preset.ease);
    fade(directionalLight->shadowStrength, preset.shadowIntensity).SetEase(preset.ease);
    fade(directionalLight->color, preset.sunlightColor).SetEase(preset.ease);
    fade(Use<RenderSettings>().skyColor, preset.skyColor);
    fade(Use<RenderSettings>().equatorColor, preset.equatorColor);
    if (playerHighlightProjector) {
        fade(playerHighlightProjector->fadeFactor, preset.projectorIntensity).SetEase(preset.ease);
    }
    // Last, so that every other fade has arrived when its completion starts the next phase.
    fades.Add(TweenRotation(*lightTransform, preset.lightTransform->EulerAngles(), seconds)
                  .SetEase(preset.ease)
                  .OnComplete(std::move(onCompleted)));
}

// Writes directly the same fields that StartTimeOfDayAnimation fades, so a field added to the
// preset belongs in both lists. It starts no tween and calls no completion, so no phase follows
// from it.
void DayNightManager::ShowPreset(const DayNightPreset& preset) const {
    forwardLight->intensity = preset.forwardLightIntensity;
    playerHighlight->intensity = preset.playerHighlightIntensity;
    spotLight->intensity = preset.spotLightIntensity;
    directionalLight->intensity = preset.lightIntensity;
    directionalLight->shadowStrength = preset.shadowIntensity;
    directionalLight->color = preset.sunlightColor;
    Use<RenderSettings>().skyColor = preset.skyColor;
    Use<RenderSettings>().equatorColor = preset.equatorColor;
    if (playerHighlightProjector) playerHighlightProjector->fadeFactor = preset.projectorIntensity;
    lightTransform->SetRotation(preset.lightTransform->Rotation());
}

}  // namespace game
