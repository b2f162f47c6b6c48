/*
 * Answers how high a statistic can go: for characters from a table in the data, for guns by going
 * through all of them at each call.
 */
#include "app/data/DatabaseConfig.h"

namespace game {

float DatabaseConfig::GetMaxCharacterStatValue(CharacterStatName statName) const {
    // If a statistic has two entries, the first one counts.
    const auto found = std::ranges::find(maxCharacterStatValue, statName, &MaxCharacterStatValue::statName);
    return found == maxCharacterStatValue.end() ? 0 : found->value;
}

float DatabaseConfig::GetMaxGunStatValue(GunStatName statName) const {
    float most = 0;
    for (const GunConfig& gun : guns) {
        for (const GunStat& stat : gun.gunStats) {
            if (stat.statName == statName) most = std::max(most, stat.Highest());
        }
    }
    return most;
}

}  // namespace game
