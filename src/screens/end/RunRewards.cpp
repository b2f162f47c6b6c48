/*
 * Works out what a finished run pays and what it opens up. NightCoins() only reads the run, while
 * GrantRunUnlocks() changes the shared save data: the skill first, then the tutorial mark, then
 * the chapter, with the save coming last so that it includes the new skill and chapter.
 */
#include "screens/end/RunRewards.h"

#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/saves/DataManager.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {
constexpr int kFirstSkillDay = 3;  // reaching it earns the very first special skill, win or lose

const SpecialSkillConfig* TryUnlockSpecialSkill(RunOutcome outcome) {
    GameSaveData& save = App::gameSaveData;
    const SpecialSkillConfig& skill =
        GamePrepareDialog::Find()->characterSelection->SelectedCharacterConfig->specialSkillConfig;
    const bool earnedFirst = save.unlockedSkills.empty() && outcome.dayIndex >= kFirstSkillDay;
    // A title already in the list is not entered twice, so winning again with the same character
    // grants no skill.
    if (!(outcome.won || earnedFirst) || Extensions::Contains(save.unlockedSkills, skill.title)) return nullptr;
    save.unlockedSkills.push_back(skill.title);
    save.newUnlockedSkillName = skill.title;
    return &skill;
}

bool TryUnlockDifficulty() {
    GameSaveData& save = App::gameSaveData;
    const int chapter = Game::Current()->difficultyManager->SelectedDifficultyIndex;
    const int highest = std::max(save.unlockedDifficultyIndex, 0);
    const bool skippedAhead = highest < chapter && !save.unlockedDifficulties.empty();
    // With highest at 1, winning chapter 0 returns false, so progress never moves back. Winning
    // chapter 3 counts only while unlockedDifficulties has entries; it then stores 4 and empties
    // that list.
    if (chapter != highest && !skippedAhead) return false;
    save.unlockedDifficultyIndex = chapter + 1;
    if (skippedAhead) save.unlockedDifficulties.clear();
    return true;
}
}  // namespace

int NightCoins(RunOutcome outcome) {
    const Game& game = *Game::Current();
    // Losing at dayIndex 2 pays for 2 nights and winning there pays for 3. The default of -1 pays
    // nothing.
    return game.difficultyManager->GetNightCoinsReward() * std::max(0, outcome.dayIndex + (outcome.won ? 1 : 0));
}

RunUnlocks GrantRunUnlocks(RunOutcome outcome) {
    RunUnlocks unlocks;
    unlocks.skill = TryUnlockSpecialSkill(outcome);
    TutorialManager& tutorials = *Game::Current()->tutorialManager;
    unlocks.explainSkill = unlocks.skill && !tutorials.IsTutorialCompleted(Constants::SkillUnlockTutorial);
    if (unlocks.explainSkill) tutorials.CompleteTutorial(Constants::SkillUnlockTutorial);
    unlocks.nextChapter = outcome.won && TryUnlockDifficulty();
    DataManager::SaveData(App::gameSaveData);
    return unlocks;
}

}  // namespace game
