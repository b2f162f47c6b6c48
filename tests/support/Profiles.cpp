/*
 * Builds a save that matches the chosen profile and stores it before the game boots. Names and
 * level counts come from the game's own JSON tables, so the save follows changes in that data. An
 * engine must already be running, since the asset folder and the preferences are reached through
 * it.
 */
#include "support/Profiles.h"

#include "app/data/DataReader.h"
#include "app/frame/Constants.h"
#include "app/saves/DataManager.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

std::vector<DataReader> Table(const char* file, const char* list) {
    return DataReader::Open(Engine::Current().setup.assetFolder / "data" / file)[list].Items();
}

std::vector<StatSaveData> LastLevels(const DataReader& stats) {
    std::vector<StatSaveData> levels;
    // The amount of levels serves as the level reached: a stat with 5 levels is saved at 5.
    for (const DataReader& stat : stats.Items())
        levels.push_back({stat["statName"].String(), stat["upgradeLevelsAmount"].Int()});
    return levels;
}

}  // namespace

// The database is only loaded once the game has booted, so this reads the files itself.
void WriteProfile(const HarnessOptions& options) {
    // Leaves before the preferences too, so the character and gun options have no effect on a
    // fresh profile.
    if (options.profile == Profile::Fresh) return;
    const bool maxed = options.profile == Profile::Maxed;
    GameSaveData save;
    using namespace Constants;
    for (const auto step : {MovementTutorial, WoodHarvestTutorial, StoneHarvestTutorial, BackpackTutorial,
                            FirstNightTutorial, ChunkUnlockTutorial, ChestTutorial, SkillUnlockTutorial}) {
        save.completedTutorials.emplace_back(step);
    }
    // An index, not a count: 3 chapters give 2.
    save.unlockedDifficultyIndex = int(Table("chapters.json", "difficulties").size()) - 1;
    for (const DataReader& character : Table("characters.json", "characters")) {
        // The reference points into the vector and holds only until the next emplace_back, so it
        // is used within this pass alone.
        const std::string& name = save.unlockedCharacters.emplace_back(character["displayName"].String());
        if (!maxed) continue;
        save.unlockedSkills.push_back(character["specialSkillConfig"]["title"].String());
        save.characterStatsUpgrades.push_back({name, LastLevels(character["characterStat"])});
    }
    for (const DataReader& gun : Table("guns.json", "guns")) {
        const std::string& name = save.unlockedGuns.emplace_back(gun["displayName"].String());
        if (maxed) save.gunStatsUpgrades.push_back({name, LastLevels(gun["gunStats"])});
    }
    Use<Preferences>().SetInt("SelectedCharacterIndex", options.character);
    Use<Preferences>().SetInt("SelectedWeaponIndex", options.gun);
    DataManager::SaveData(save);
}

}  // namespace game
