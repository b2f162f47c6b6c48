/*
 * Ends a run: it pays the coins, reports the result and plays the closing sequence. Open fixes the
 * outcome and the coin sources, and the later steps work from that copy. The animation is a chain
 * in which each step starts the next on completion: title, raised title, tally, total, unlocks.
 * Unlocks are granted at the end of the chain or earlier if the application quits or goes to the
 * background, but only once.
 */
#include "screens/end/GameEndDialog.h"

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/services/AnalyticsManager.h"
#include "engine/ui/Ui.h"
#include "screens/pause/AreYouSureDialog.h"
#include "screens/prerun/PadlockAnimation.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {
// Real seconds, in the order they pass.
constexpr float kTitleInTime = 0.4F;
constexpr float kTitleHoldTime = 0.8F;
constexpr float kBackgroundFadeTime = 0.2F;
constexpr float kTitleRiseTime = 0.35F;
constexpr float kTallyInTime = 0.25F;
constexpr float kCountDelay = 0.3F;
constexpr float kCountTime = 0.35F;
constexpr float kCountPunchTime = 0.2F;
constexpr float kTotalPunchTime = 0.4F;
constexpr float kSkillInfoFadeTime = 0.15F;
constexpr float kSkillIconDelay = 1.7F;
constexpr float kSkillIconPunchTime = 0.4F;
constexpr float kHintDelay = 2.5F;
constexpr float kHintInTime = 0.25F;

constexpr float kEntranceScale = 0.8F;
constexpr float kRaisedTitleY = 350;

// Real time is essential: ShowTally pauses the game, and tweens on game time would stop with it.
Tween Eased(Tween tween) { return tween.SetEase(Ease::InSine).InRealTime(); }

Tween Punch(const Component& target, float amount, float seconds) {
    return Eased(PunchScale(*target.gameObject, kOne * amount, seconds, 0, 0));
}

std::string_view DifficultyKey(Difficulty difficulty) {
    if (difficulty == Difficulty::Nightmare) return "NIGHTMARE_DIFFICULTY";
    return difficulty == Difficulty::Hard ? "HARD_DIFFICULTY" : "NORMAL_DIFFICULTY";
}
}  // namespace

void GameEndDialog::Open(bool win) {
    // A second call, say a loss right after a win, must not pay or report again.
    if (Opened()) return;
    Game& game = *Game::Current();
    game.TryEndRun();
    Dialog::Open();
    outcome = {win, game.dayNightManager->DayIndex};
    winText->SetActive(win);
    loseText->SetActive(!win);

    // The world runs on behind the title; what it still drops is neither paid nor shown.
    sources = {{{game.coinsFromChest, fromChestsText},
                {game.coinsUnlockedMap, fromUnlockedMapText},
                {game.coinsFromEnemies, fromZombiesText},
                {NightCoins(outcome), daysSurvivedBonusText}}};
    // Paid before any animation, so leaving early costs no coins. The sources must be filled by
    // now, as the sum is taken from them.
    App::gameSaveData.collectedCoins += GetTotalCoinsCollected();

    AnalyticsManager& analytics = *AnalyticsManager::instance;
    analytics.AddSoftCurrency(GetTotalCoinsCollected());
    const std::string level = AnalyticsManager::LevelId();
    if (win) {
        analytics.OnLevelWin(level);
    } else {
        analytics.OnLevelLose(level);
    }
    analytics.OnEndLevel(level, win ? "Win" : "Lose");
}

// Payment, analytics and the total on screen all use this sum, so they agree.
int GameEndDialog::GetTotalCoinsCollected() const {
    int total = 0;
    for (const CoinSource& source : sources) total += source.coins;
    return total;
}

void GameEndDialog::OnEnable() {
    currentDifficultyText->SetKey(DifficultyKey(Game::Current()->difficultyManager->SelectedDifficulty));
    // They stay off until ShowTotal has granted the unlocks.
    SetButtonsInteractable(false);
    PlayOpenAnimation();
    // The application may never come back to finish the tally.
    Engine::Current().OnQuitting.Subscribe(this, &GameEndDialog::SaveRewards);
    Engine::Current().OnBackgroundChanged.Subscribe(this, [this](bool inBackground) {
        if (inBackground) SaveRewards();
    });
}

void GameEndDialog::OnDisable() {
    tryAgainButton->OnClick.Unsubscribe(this);
    goToMenuButton->OnClick.Unsubscribe(this);
}

void GameEndDialog::PlayOpenAnimation() {
    GameObject& title = *titleRectTransform->gameObject;
    KillTweens(&title);
    for (CanvasGroup* group : {skillInfoCanvasGroup, backgroundCanvasGroup, titleCanvasGroup, contentCanvasGroup}) {
        // A tween still running from before would overwrite the alpha set next.
        KillTweens(group);
        group->alpha = 0;
    }
    titleRectTransform->SetAnchoredPosition({0, 0});
    title.SetLocalScale(kEntranceScale);
    // Keeps pulsing for as long as the dialog is shown; this ease replaces the one Punch sets.
    Punch(*continueButtonHolder, 0.08F, 1).SetEase(Ease::InOutSine).SetLoops(Tween::kForever);
    Eased(TweenScale(title, 1.F, kTitleInTime));
    Eased(TweenFade(*titleCanvasGroup, 1, kTitleInTime)).OnComplete([this] {
        Async::Delay(this, kTitleHoldTime, [this] { RaiseTitle(); });
    });
}

void GameEndDialog::RaiseTitle() {
    Sounds().gameEnd.Play2D();
    Eased(TweenFade(*backgroundCanvasGroup, 1, kBackgroundFadeTime));
    Eased(TweenAnchoredPosition(*titleRectTransform, kAxisY, kRaisedTitleY, kTitleRiseTime)).OnComplete([this] {
        ShowTally();
    });
}

void GameEndDialog::ShowTally() {
    Punch(*contentRect, 0.1F, kTallyInTime);
    Eased(TweenFade(*contentCanvasGroup, 1, kTallyInTime));
    // Until this point the world kept moving behind the title.
    App::PauseGame();
    AnimateCoinNumbers();
    tryAgainButton->OnClick.Subscribe(this, [] { TryAgainClick(); });
    goToMenuButton->OnClick.Subscribe(this, &GameEndDialog::GoToMenuClick);
}

void GameEndDialog::AnimateCoinNumbers() {
    // Sources without coins are skipped by the count and keep this 0.
    for (const CoinSource& source : sources) source.text->SetNumber(0);
    totalCoinsCollectedText->SetNumber(0);
    Async::Delay(this, kCountDelay, [this] { AnimateNumber(0); });
}

// Counts up one source, then calls itself for the next from the completion callback. With coins of
// 120, 0, 45 and 60 it shows indices 0, 2 and 3, and index 4 leads to the total. A run without
// coins goes straight there.
void GameEndDialog::AnimateNumber(size_t source) {
    while (source < sources.size() && sources[source].coins <= 0) ++source;
    if (source == sources.size()) {
        ShowTotal();
        return;
    }
    Sounds().gameEndCoinsTickUp.Play2D();
    Text* text = sources[source].text;
    TweenFloat(this, 0, float(sources[source].coins), kCountTime,
               [text](float counted) { text->SetNumber(RoundToInt(counted)); })
        .InRealTime()
        .OnComplete([this, source] {
            Punch(*sources[source].text, 0.1F, kCountPunchTime).OnComplete([this, source] {
                AnimateNumber(source + 1);
            });
        });
}

void GameEndDialog::ShowTotal() {
    totalCoinsCollectedText->SetNumber(GetTotalCoinsCollected());
    Sounds().gameEndTotalCoins.Play2D();
    Punch(*totalCoinsCollectedText, 0.15F, kTotalPunchTime).OnComplete([this] {
        // Must come before ShowUnlocks, which reads the result. If quitting or the background
        // already triggered the grant, this does nothing and the stored result is shown.
        SaveRewards();
        ShowUnlocks(*unlocks);
        SetButtonsInteractable(true);
        // Selected only after it has become interactable, so a controller or keyboard has a
        // starting point.
        tryAgainButton->Select();
    });
}

void GameEndDialog::SaveRewards() {
    // The stored result doubles as the mark that the grant has been made.
    if (!unlocks) unlocks = GrantRunUnlocks(outcome);
}

void GameEndDialog::ShowUnlocks(const RunUnlocks& granted) {
    // The panel is hidden when the run unlocked no skill.
    characterSkillRect->gameObject->SetActive(granted.skill != nullptr);
    if (granted.skill) PlaySkillUnlockAnimation(*granted.skill);
    // Comes 0.8 seconds after the skill's icon, which appears at 1.7.
    if (granted.explainSkill) Async::Delay(this, kHintDelay, [this] { ShowCharacterSkillTutorialWidget(); });
    // The last chapter has none after it to announce.
    if (granted.nextChapter && App::gameSaveData.unlockedDifficultyIndex < int(App::Database->difficulties.size())) {
        difficultyUnlockedObject->SetActive(true);
        difficultyPadlockAnimation->PlayUnlockAnimation();
    }
}

void GameEndDialog::PlaySkillUnlockAnimation(const SpecialSkillConfig& skill) {
    characterSkill->sprite = skill.sprite;
    characterSkill->Deactivate();
    skillTitleText->SetKey(skill.title);
    // The new title changes the width of its text, so the layout is redone before the panel fades
    // in.
    Extensions::RebuildLayout(*characterSkillRect);
    padlockAnimation->PlayUnlockAnimation();
    KillTweens(skillInfoCanvasGroup);
    skillInfoCanvasGroup->alpha = 0;
    Eased(TweenFade(*skillInfoCanvasGroup, 1, kSkillInfoFadeTime));
    // The icon stays hidden while the padlock animation plays, then pops up.
    Async::Delay(this, kSkillIconDelay, [this] {
        characterSkill->gameObject->SetActive(true);
        Punch(*characterSkill, 0.2F, kSkillIconPunchTime);
    });
}

void GameEndDialog::ShowCharacterSkillTutorialWidget() const {
    GameObject& hint = *characterSkillTutorialWidget->gameObject;
    hint.SetActive(true);
    // Set before the tween, which grows the hint from here to full size.
    hint.SetLocalScale(kEntranceScale);
    Eased(TweenScale(hint, 1.F, kHintInTime));
}

void GameEndDialog::SetButtonsInteractable(bool interactable) const {
    tryAgainButton->interactable = goToMenuButton->interactable = interactable;
}

void GameEndDialog::TryAgainClick() { App::Scene->LoadSceneAsync(Constants::GAME_SCENE); }

void GameEndDialog::GoToMenuClick() {
    // Once a scene change is under way the question is not asked. The callback hands the selection
    // back to the try again button.
    if (!App::IsSwitchingScene()) AreYouSureDialog::AskToExitToMenu([this] { tryAgainButton->Select(); });
}

}  // namespace game
