/*
 * Looks up and raises the bought levels of characters and guns, kept as lists of owners that each
 * hold a list of named statistics. One pair of templates serves both lists, told by a member
 * pointer which field names the owner. Raising a level changes only the record in memory, so it
 * must still be saved.
 */
#include "app/saves/GameSaveData.h"

#include <algorithm>

namespace game {
namespace {

// An unknown owner or statistic reads as level 0, so nothing has to be entered before the first
// purchase.
template <class Entry>
float LevelOf(const std::vector<Entry>& entries, std::string Entry::*owner, std::string_view name,
              std::string_view stat) {
    for (const Entry& entry : entries) {
        if (entry.*owner != name) continue;
        const auto found = std::ranges::find(entry.statsData, stat, &StatSaveData::statName);
        if (found != entry.statsData.end()) return float(found->level);
    }
    return 0;
}

template <class Entry>
void AddLevel(std::vector<Entry>& entries, std::string Entry::*owner, std::string_view name, const std::string& stat) {
    auto entry = std::ranges::find(entries, name, owner);
    // The insertion may move the whole vector, so the iterator is taken anew from its result.
    if (entry == entries.end()) entry = entries.insert(entry, Entry{std::string(name), {}});
    if (std::ranges::count(entry->statsData, stat, &StatSaveData::statName) == 0) entry->statsData.push_back({stat, 0});
    // The entry exists by now, at 0 if new, so a first purchase ends at level 1. No maximum is
    // checked.
    for (StatSaveData& saved : entry->statsData) saved.level += int(saved.statName == stat);
}

}  // namespace

float GameSaveData::GetCharacterStatCurrentUpgradeLevel(std::string_view characterName,
                                                        CharacterStatName statName) const {
    return LevelOf(characterStatsUpgrades, &CharacterStatSaveData::characterName, characterName, NameOf(statName));
}

float GameSaveData::GetGunStatCurrentUpgradeLevel(std::string_view gunName, GunStatName statName) const {
    return LevelOf(gunStatsUpgrades, &GunStatSaveData::gunName, gunName, NameOf(statName));
}

void GameSaveData::UpgradeStatByOneLevel(std::string_view characterName, CharacterStatName statName) {
    AddLevel(characterStatsUpgrades, &CharacterStatSaveData::characterName, characterName, NameOf(statName));
}

void GameSaveData::UpgradeStatByOneLevel(std::string_view gunName, GunStatName statName) {
    AddLevel(gunStatsUpgrades, &GunStatSaveData::gunName, gunName, NameOf(statName));
}

}  // namespace game
