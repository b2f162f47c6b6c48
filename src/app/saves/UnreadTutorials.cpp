#include "app/saves/UnreadTutorials.h"

#include <algorithm>

#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/saves/SaveFormat.h"

namespace game::UnreadTutorials {
namespace {

bool ListDamaged(const std::string& text) {
    const auto json = Json::Parse(text);
    const Json* list = json ? json->Find("completedTutorials") : nullptr;
    std::vector<std::string> read;
    bool damaged = false;
    if (list) SaveFormat::Read(*list, read, damaged);
    return damaged;
}

bool AnyBeyond(const std::vector<std::string>& names, const std::vector<std::string>& fresh) {
    return std::ranges::any_of(names, [&](const std::string& name) { return !Extensions::Contains(fresh, name); });
}

template <class Entry>
int LevelsBought(const std::vector<Entry>& entries) {
    int levels = 0;
    for (const Entry& entry : entries) {
        for (const StatSaveData& stat : entry.statsData) levels += std::max(stat.level, 0);
    }
    return levels;
}

}  // namespace

bool HoldsProgress(const GameSaveData& record) {
    // Measured against a record made new, so that this follows whatever a new record is given.
    const GameSaveData fresh;
    return record.collectedCoins > fresh.collectedCoins ||
           record.unlockedDifficultyIndex > fresh.unlockedDifficultyIndex ||
           AnyBeyond(record.unlockedDifficulties, fresh.unlockedDifficulties) ||
           AnyBeyond(record.unlockedCharacters, fresh.unlockedCharacters) ||
           AnyBeyond(record.unlockedGuns, fresh.unlockedGuns) ||
           AnyBeyond(record.unlockedSkills, fresh.unlockedSkills) ||
           LevelsBought(record.characterStatsUpgrades) > LevelsBought(fresh.characterStatsUpgrades) ||
           LevelsBought(record.gunStatsUpgrades) > LevelsBought(fresh.gunStatsUpgrades);
}

std::string Settle(GameSaveData& record, const std::string& text) {
    if (!ListDamaged(text)) return {};
    if (!HoldsProgress(record)) {
        record = {};
        return "Its tutorial list cannot be read, and as the record holds no progress beyond a new one, the game "
               "begins afresh";
    }
    // What could be read of the list stays, names this version does not know among it.
    for (const std::string_view step : Constants::TutorialSteps) {
        if (!Extensions::Contains(record.completedTutorials, step)) record.completedTutorials.emplace_back(step);
    }
    return "Its tutorial list cannot be read, and as the record holds progress beyond a new one, every tutorial is "
           "taken as done";
}

}  // namespace game::UnreadTutorials
