#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/Enums.h"

namespace game {

struct StatSaveData {
    /// The member name of a CharacterStatName or a GunStatName.
    std::string statName;
    int level = 0;
};

struct CharacterStatSaveData {
    std::string characterName;
    std::vector<StatSaveData> statsData;
};

struct GunStatSaveData {
    std::string gunName;
    std::vector<StatSaveData> statsData;
};

/// The player's progress. Characters, guns and special skills go by their display names and titles.
struct GameSaveData {
    int collectedCoins = 0;
    std::vector<std::string> completedTutorials;
    std::vector<std::string> unlockedCharacters;
    std::vector<std::string> unlockedGuns;
    std::vector<std::string> unlockedSkills;
    /// Unlocked and not yet seen.
    std::string newUnlockedSkillName;
    std::vector<std::string> unlockedDifficulties;
    /// One past the last chapter once that is won.
    int unlockedDifficultyIndex = 0;
    std::vector<CharacterStatSaveData> characterStatsUpgrades;
    std::vector<GunStatSaveData> gunStatsUpgrades;

    float GetCharacterStatCurrentUpgradeLevel(std::string_view characterName, CharacterStatName statName) const;
    float GetGunStatCurrentUpgradeLevel(std::string_view gunName, GunStatName statName) const;
    /// The caller checks the limit, takes the price and saves.
    void UpgradeStatByOneLevel(std::string_view characterName, CharacterStatName statName);
    void UpgradeStatByOneLevel(std::string_view gunName, GunStatName statName);
};

}  // namespace game
