#pragma once

#include <algorithm>
#include <vector>

#include "app/Prelude.h"
#include "app/data/Enums.h"

namespace engine {
class Mesh;
class Sprite;
}  // namespace engine

namespace game {

/// A statistic that coins raise for good.
template <class Name>
struct Stat {
    Name statName{};
    float baseValue = 0;
    float increasePerLevel = 0;
    int upgradeLevelsAmount = 0;
    /// Coins for the first level.
    int upgradePrice = 0;

    float ValueAt(float level) const { return baseValue + level * increasePerLevel; }
};
using CharacterStat = Stat<CharacterStatName>;
using GunStat = Stat<GunStatName>;

template <class Name>
const Stat<Name>& FindStat(const std::vector<Stat<Name>>& stats, Name statName) {
    return *std::find_if(stats.begin(), stats.end(),
                         [statName](const auto& stat) { return stat.statName == statName; });
}

}  // namespace game
