/*
 * Drives the chapter page. A chosen tab is marked, its chapter becomes the run's, and either its
 * challenge and reward lines or the locked panel is shown. Clicks and menu steps pass through
 * SetSelectedDif to OnTabSelected, and both forms of OnTabSelected end in ShowChapter. Each time
 * the page is enabled it starts from a recommended chapter, worked out from the upgrades of the
 * selected character and gun. The menu steps, the language refresh and the delayed button
 * selection rely on selectedTabIndex, which ShowChapter keeps up to date.
 */
#include "screens/prerun/GamePrepareDifficultySelection.h"

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Extensions.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "engine/core/Localization.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {
namespace {
// What an entry of unlockedDifficulties opens.
constexpr int kLastChapterOfHard = 3;
constexpr int kLastChapterOfNightmare = 6;
constexpr float kRecommendedWhenMaxed = 8;
constexpr int kLastChapterWithoutSkill = 2;  // beyond it, a missing special skill lowers the recommendation
constexpr size_t kEnemyIcons = 6;

/// A translated caption and its coloured figure.
std::string Line(std::string_view key, Color color, std::string_view sign, int number, std::string_view unit = "") {
    // Channels run from 0 to 1, so an opaque pure red (1, 0, 0, 1) is written as FF0000FF.
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    return fmt::format("{} <color=#{:02X}{:02X}{:02X}{:02X}>{}{}{}</color>", Translate(key), byte(color.r),
                       byte(color.g), byte(color.b), byte(color.a), sign, number, unit);
}

void Show(Text& text, const std::string& line) {
    text.SetText(line);
    Extensions::RebuildLayout(text.Rect());
}

// A chapter without this increase hides the line; 25 is shown as "+25%".
void ShowIncrease(Text& text, std::string_view key, int percent) {
    text.gameObject->SetActive(percent > 0);
    if (percent > 0) Show(text, Line(key, App::Database->red, "+", percent, "%"));
}
}  // namespace

// The widest permission wins. With Hard listed and an unlocked index of 1, chapters 0 to 3 are
// open; with an index of 5, chapters 0 to 5 are. Chapter 0 stays open even if the stored index is
// negative.
bool IsChapterOpen(int index) {
    const GameSaveData& save = App::gameSaveData;
    const auto listed = [&](Difficulty each) { return Extensions::Contains(save.unlockedDifficulties, NameOf(each)); };
    if (listed(Difficulty::Nightmare) && index <= kLastChapterOfNightmare) return true;
    if (listed(Difficulty::Hard) && index <= kLastChapterOfHard) return true;
    return index <= std::max(save.unlockedDifficultyIndex, 0);
}

void DifficultySelectionWidget::Show(bool selected, bool unlocked) const {
    selectedObj->SetActive(selected);
    lockedIcon->SetActive(!unlocked);
}

void GamePrepareDifficultySelection::OnCreate() {
    for (int index = 0; index < int(difficultySelectionWidgets.size()); ++index) {
        difficultySelectionWidgets[index]->button->OnSelected.Subscribe(this, [this, index] {
            // OnTabSelected itself selects the current tab's button a frame later. Without this
            // check that selection would come back here, replay the sound and schedule another
            // one.
            if (index != selectedTabIndex) SetSelectedDif(index);
        });
    }
    // The lines are built with the translated caption already inside, so a change of language has
    // to build them again. The run's chapter is not set anew.
    Use<Localization>().OnLanguageChanged.Subscribe(this, [this] {
        const DifficultyConfig& chapter = *NearestTab(selectedTabIndex).difficultyConfig;
        SetChallenges(chapter);
        SetRewards(chapter);
    });
}

void GamePrepareDifficultySelection::OnEnable() {
    steps.Listen(StepInput::Source::MenuKeys, [this](int direction) { return Step(direction); });

    DifficultySelectionWidget& recommended = NearestTab(GetRecommendedDifficultyIndex());
    OnTabSelected(recommended);
    // Only x follows the tab; the marker keeps its own height.
    recommendedDifInfoRect->SetAnchoredPosition(
        {recommended.rectTransform->AnchoredPosition().x, recommendedDifInfoRect->AnchoredPosition().y});
}

// Scales the share of bought stat levels to a chapter. With 3 of 10 levels on the gun and 5 of 10
// on the character, 8 / 20 * 8 gives 3.2, so chapter 3. Without the character's special skill that
// drops to 2, and an unlocked index of 1 caps it at 1. Items that offer no levels give 0, which
// also avoids dividing by zero.
int GamePrepareDifficultySelection::GetRecommendedDifficultyIndex() const {
    const GamePrepareDialog& screen = *GamePrepareDialog::Find();
    const LoadoutItem character = screen.characterSelection->SelectedItem();
    const LoadoutItem gun = screen.weaponSelection->SelectedItem();
    if (!character || !gun) return 0;

    float bought = 0;
    float offered = 0;
    for (const LoadoutItem& item : {gun, character}) {
        for (size_t i = 0; i < item.StatCount(); ++i) {
            const StatStanding stat = item.Stat(i);
            bought += float(stat.level);
            offered += float(stat.levels);
        }
    }
    int chapter = offered > 0 ? FloorToInt(Clamp01(bought / offered) * kRecommendedWhenMaxed) : 0;
    const GameSaveData& save = App::gameSaveData;
    const bool hasSkill = Extensions::Contains(save.unlockedSkills, character.character->specialSkillConfig.title);
    if (chapter > kLastChapterWithoutSkill && !hasSkill) --chapter;
    return std::min(chapter, save.unlockedDifficultyIndex);
}

bool GamePrepareDifficultySelection::IsSelectedDifficultyUnlocked(const DifficultySelectionWidget& tab) {
    return IsChapterOpen(tab.difficultyConfig->difficultyIndex);
}

int GamePrepareDifficultySelection::GetTabIndex(const DifficultySelectionWidget& tab) const {
    const auto found = std::find(difficultySelectionWidgets.begin(), difficultySelectionWidgets.end(), &tab);
    return found == difficultySelectionWidgets.end() ? 0 : int(found - difficultySelectionWidgets.begin());
}

// Needs at least one tab. With 7 tabs, index 9 gives tab 6 and index -1 gives tab 0.
DifficultySelectionWidget& GamePrepareDifficultySelection::NearestTab(int index) const {
    return *difficultySelectionWidgets[std::clamp(index, 0, int(difficultySelectionWidgets.size()) - 1)];
}

bool GamePrepareDifficultySelection::Step(int direction) {
    const int count = int(difficultySelectionWidgets.size());
    // Adding the count keeps the sum from going negative: with 7 tabs, a step of -1 from tab 0
    // gives 6 % 7, the last tab.
    SetSelectedDif((selectedTabIndex + direction + count) % count);
    return true;
}

void GamePrepareDifficultySelection::SetSelectedDif(int index) {
    // Once the run is starting, its chapter must not change under the fade.
    if (GamePrepareDialog::Find()->Starting()) return;
    OnTabSelected(NearestTab(index));
    Sounds().buttonSelect.Play2D();
}

void GamePrepareDifficultySelection::SelectDifficultyWidget(DifficultySelectionWidget& tab) {
    for (const DifficultySelectionWidget* each : difficultySelectionWidgets) each->gameObject->SetActive(each == &tab);
    OnTabSelected(tab);
}

void GamePrepareDifficultySelection::OnTabSelected(DifficultySelectionWidget& tab) {
    for (const DifficultySelectionWidget* each : difficultySelectionWidgets) {
        if (each == &tab) {
            each->Open(IsSelectedDifficultyUnlocked(*each));
        } else {
            each->Close(IsSelectedDifficultyUnlocked(*each));
        }
    }
    ShowChapter(tab, IsSelectedDifficultyUnlocked(tab));
    // The index is read when the callback runs, so after two choices in one frame both callbacks
    // select the later tab.
    Async::SkipFrame(this, [this] { difficultySelectionWidgets[selectedTabIndex]->button->Select(); });
}

// Passing true skips the check for an open chapter; the main page hands in the furthest unlocked
// one.
void GamePrepareDifficultySelection::OnTabSelected(int index) { ShowChapter(NearestTab(index), true); }

void GamePrepareDifficultySelection::ShowChapter(DifficultySelectionWidget& tab, bool open) {
    selectedTabIndex = GetTabIndex(tab);
    Game::Current()->difficultyManager->SetGlobalDifficultyIndex(tab.difficultyConfig->difficultyIndex);
    rewardsAndChallengesObj->SetActive(open);
    lockedObj->SetActive(!open);
    // A closed chapter leaves the old lines in the hidden panel. They are rewritten in the same
    // call that shows the panel again.
    if (!open) return;
    SetChallenges(*tab.difficultyConfig);
    SetRewards(*tab.difficultyConfig);
}

void GamePrepareDifficultySelection::SetChallenges(const DifficultyConfig& chapter) const {
    Show(*nightsToSurviveText, Line("NIGHTS_TO_SURVIVE", App::Database->yellow, "", int(chapter.nightConfigs.size())));
    ShowIncrease(*enemyAmountIncrease, "ENEMIES_SPAWNED_AT_EACH_NIGHT", chapter.ENEMIES_SPAWNED_AT_EACH_NIGHT_INCREASE);
    ShowIncrease(*enemyHealthIncrease, "ENEMIES_HEALTH_INCREASE", chapter.ENEMIES_HEALTH_INCREASE);
    ShowIncrease(*enemySpeedIncrease, "ENEMIES_MOVE_SPEED", chapter.ENEMIES_MOVE_SPEED_INCREASE);
    // The smaller bound keeps a short icon list from being overrun. A chapter with 4 enemy types
    // shows icons 0 to 3 and hides 4 and 5.
    for (size_t i = 0; i < std::min(kEnemyIcons, possibleEnemies.size()); ++i) {
        possibleEnemies[i]->SetActive(int(i) < chapter.enemyTypesAmount);
    }
}

// Unlike the increases among the challenges, a reward of zero keeps its line and reads "+0".
void GamePrepareDifficultySelection::SetRewards(const DifficultyConfig& chapter) const {
    const Color green = App::Database->green;
    Show(*coinsForSurvivedNight,
         Line("COINS_FOR_EACH_SURVIVED_NIGHT", green, "+", chapter.COINS_FOR_EACH_SURVIVED_NIGHT_AMOUNT));
    Show(*chestGoldAmountIncrease, Line("COINS_FROM_CHESTS", green, "+", chapter.COINS_FROM_CHESTS_AMOUNT));
    Show(*enemyGoldPuchInfo,
         Line("ENEMIES_WITH_GOLD_POUCH_SPAWN_CHANCE", green, "+", chapter.ENEMIES_WITH_GOLD_POUCH_SPAWN_CHANCE, "%") +
             " " + Line("GOLD_POUCH_COINS_AMOUNT", green, "", chapter.GOLD_POUCH_COINS_AMOUNT));
    Show(*mapUnlockCoinsAmount,
         Line("COINS_FOR_UNLOCKING_MAP_PIECE", green, "+", chapter.COINS_FOR_UNLOCKING_MAP_PIECE));
}

}  // namespace game
