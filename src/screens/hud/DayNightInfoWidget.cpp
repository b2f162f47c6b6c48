/*
 * Drives the clock of the day cycle: the time text, the turning circle, the sun and skull icons,
 * and the day or night counter. By day the circle follows DayTimer every frame, while at dusk and
 * dawn tweens turn it over the length of the transition. The whole widget also travels between a
 * day place and a night place, and the counter changes over only when that travel or turn is done.
 */
#include "screens/hud/DayNightInfoWidget.h"

#include "app/run/DifficultyManager.h"
#include "combat/enemies/EnemyManager.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr int kMinuteStep = 10;
// One full turn in 24 hours.
constexpr float kDegreesPerHour = 15;
constexpr float kMidnightAngle = -294;
constexpr Color kNightSky = Color::Hex(0x090A0F);

DayNightManager& Cycle() { return *Game::Current()->dayNightManager; }

/// Pops up after `delay`, stays for `stay` and fades. Returns the last fade.
Tween ShowPopup(RectTransform& rect, CanvasGroup& group, float delay, float stay) {
    constexpr float kFadeIn = 0.2F;
    rect.gameObject->SetActive(true);
    rect.gameObject->SetLocalScale(0.5F);
    // The popup is active from the start but stays unseen until the delay has passed.
    group.alpha = 0;
    TweenScale(*rect.gameObject, 1, 0.4F).SetEase(Ease::OutBack).SetDelay(delay);
    Fade(group, 1, kFadeIn).SetDelay(delay);
    return Fade(group, 0, 0.3F).SetDelay(delay + kFadeIn + stay);
}

}  // namespace

void DayNightInfoWidget::OnCreate() {
    Scene::Ready(this, [this] { Bind(); });
}

void DayNightInfoWidget::Bind() {
    Cycle().OnDayToNightTransitionStarted.Subscribe(this, &DayNightInfoWidget::OnDusk);
    Cycle().OnNightToDayTransitionStarted.Subscribe(this, &DayNightInfoWidget::OnDawn);
    Cycle().OnDayStarted.Subscribe(this, [this] { SetCounter(false); });
    TutorialBase& backpack = *Game::Current()->tutorialManager->GetTutorial(Constants::BackpackTutorial);
    backpack.OnTutorialCompleted.Subscribe(this, &DayNightInfoWidget::SetVisibility);
    debugButton->OnClick.Subscribe(this, &DayNightInfoWidget::EndCurrentDayNightState);
    Use<Localization>().OnLanguageChanged.Subscribe(this, &DayNightInfoWidget::WriteCounter);
    SetVisibility();
    SetCounter(false);
}

void DayNightInfoWidget::OnFrame() {
    if (Game::Current()) ProcessTime(Cycle().DayTimer);
}

void DayNightInfoWidget::ProcessTime(float hours) {
    const int minutes = RoundToInt(hours * 60 / kMinuteStep) * kMinuteStep;
    // Rewrites the text only when the ten-minute step changes. An hour value of 7.3 is 438
    // minutes, rounds to 440 and shows as 07:20.
    if (minutes != shownMinutes) {
        shownMinutes = minutes;
        timeText->Format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
    }
    // Outside these hours the angle is left alone, since writing it every frame would undo the
    // tweens of dusk and dawn. Noon gives 90 - 180 = -90 degrees.
    if (hours > Constants::MORNING_TIME && hours < Constants::EVENING_TIME) {
        daynightCircleRect->gameObject->SetLocalEuler({0, 0, 90 - kDegreesPerHour * hours});
    }
}

// Runs when the scene is ready and again when the backpack tutorial completes. Until both harvest
// tutorials are done, the widget stays switched off.
void DayNightInfoWidget::SetVisibility() {
    const TutorialManager& tutorial = *Game::Current()->tutorialManager;
    const bool shown = tutorial.IsTutorialCompleted(Constants::WoodHarvestTutorial) &&
                       tutorial.IsTutorialCompleted(Constants::StoneHarvestTutorial);
    gameObject->SetActive(shown);
    if (!shown) return;

    rectTransform->SetAnchoredPosition({0, 0});
    TweenAnchoredPosition(*rectTransform, kAxisY, dayRectPosition->AnchoredPosition().y, 1).SetEase(Ease::InSine);
    if (Cycle().DayIndex == -1 && tutorial.FirstGame) {
        ShowTutorialPopups();
        Cycle().SetFirstDay();
    }
}

void DayNightInfoWidget::ShowTutorialPopups() {
    // The second hint starts from the end of the first, so the two never overlap. The first begins
    // to fade at 1.2 + 0.2 + 3 = 4.4 seconds and is gone at 4.7.
    ShowPopup(*dayNightTutorialInfoRect, *dayNightTutorialInfoCanvasGroup, 1.2F, 3).OnComplete([this] {
        dayNightTutorialInfoRect->Deactivate();
        ShowPopup(*harvestHintTutorialInfoRect, *harvestHintTutorialInfoCanvasGroup, 0.5F, 4).OnComplete([this] {
            harvestHintTutorialInfoRect->Deactivate();
        });
    });
}

void DayNightInfoWidget::OnDusk() {
    const float seconds = Cycle().nightPreset.transitionDuration;
    // The turn begun at dawn may still be running, and two tweens on one rotation would fight.
    circleRotationTween.Kill();
    circleRotationTween = TweenLocalRotation(*daynightCircleRect->gameObject, {0, 0, kMidnightAngle}, seconds);
    TweenColor(*indicatorImage, kNightSky, seconds).SetEase(Ease::InSine);
    TweenScale(*sunRectTransform->gameObject, 0, 0.3F).SetEase(Ease::InBack);
    Fade(*sunCanvasGroup, 0, 0.2F).SetDelay(0.1F);
    TweenScale(*skullRectTransform->gameObject, 1, 0.3F).SetEase(Ease::OutBack).SetDelay(0.4F);
    Fade(*skullCanvasGroup, 1, 0.2F).SetDelay(0.4F);
    Async::DelayScaledTime(this, 2, [this] { MoveToNightPlace(); });
}

void DayNightInfoWidget::MoveToNightPlace() {
    if (Cycle().IsDay) return;  // the night is over already
    // Stops an earlier slide of the widget before the new one starts.
    KillTweens(gameObject);
    // The counter keeps showing the day until the widget has arrived at its night place.
    TweenAnchoredPosition(*rectTransform, nightRectPosition->AnchoredPosition(), 1)
        .SetEase(Ease::InSine)
        .OnComplete([this] { SetCounter(true); });
    TweenAnchoredPosition(*dayNightInfoBackground, kAxisY, kBackgroundNightY, 1).SetEase(Ease::InSine);
    timeText->Deactivate();
}

void DayNightInfoWidget::OnDawn() {
    // While DayIndex is still -1 a dawn changes nothing here, and the enemies are left alone too.
    if (Cycle().DayIndex < 0) return;
    const float seconds = Cycle().dayPreset.transitionDuration;
    Game::Current()->enemyManager->ForceKillAllEnemies();
    Async::DelayScaledTime(this, 0.3F, [this] { timeText->gameObject->SetActive(true); });

    circleRotationTween.Kill();
    // The target is -360 and not 0, so that the angle goes on falling from -294 instead of turning
    // back. Completion then writes the same heading as plain zero, and only now does the counter
    // show the new day.
    circleRotationTween = TweenLocalRotation(*daynightCircleRect->gameObject, {0, 0, -360}, seconds).OnComplete([this] {
        daynightCircleRect->gameObject->SetLocalEuler(kZero);
        SetCounter(false);
    });
    TweenColor(*indicatorImage, kDaySky, seconds).SetEase(Ease::InSine);
    TweenScale(*skullRectTransform->gameObject, 0, 0.3F).SetEase(Ease::InSine);
    Fade(*skullCanvasGroup, 0, 0.3F);
    // A move to the night place may still be under way and would pull against the way back.
    KillTweens(gameObject);
    TweenAnchoredPosition(*rectTransform, dayRectPosition->AnchoredPosition(), seconds).SetEase(Ease::InOutSine);
    TweenAnchoredPosition(*dayNightInfoBackground, kAxisY, kBackgroundDayY, seconds).SetEase(Ease::InOutSine);
    TweenScale(*sunRectTransform->gameObject, 1, 0.3F).SetEase(Ease::OutBack).SetDelay(0.5F);
    Fade(*sunCanvasGroup, 1, 0.3F).SetDelay(0.5F);
}

// By day this starts the night directly. At night it only kills the enemies and does not call for
// the day itself.
void DayNightInfoWidget::EndCurrentDayNightState() const {
    if (!App::DebugEnabled) return;
    if (Cycle().IsDay) {
        daynightCircleRect->gameObject->SetLocalEuler({0, 0, -130});
        Cycle().StartNight();
    } else {
        Game::Current()->enemyManager->ForceKillAllEnemies();
    }
}

void DayNightInfoWidget::SetCounter(bool night) {
    counterShowsNight = night;
    // A DayIndex of 2 shows as 3, while -1 and 0 both show as 1.
    counterNumber = std::max(Cycle().DayIndex + 1, 1);  // the tutorial's day leads into the first
    WriteCounter();
}

// Writes from the stored fields, so a change of language translates the word without moving the
// counter on.
void DayNightInfoWidget::WriteCounter() const {
    const size_t nights = Game::Current()->difficultyManager->GetNightsDatabaseByDifficultyIndex().size();
    dayText->Format("{} {}/{}", Translate(counterShowsNight ? "NIGHT" : "DAY"), counterNumber, nights);
}

}  // namespace game
