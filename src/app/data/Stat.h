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
    /// The most it reaches at any of its levels: one that falls with its level is highest before the first.
    float Highest() const { return std::max(ValueAt(0), ValueAt(float(upgradeLevelsAmount))); }
};
using CharacterStat = Stat<CharacterStatName>;
using GunStat = Stat<GunStatName>;

template <class Name>
const Stat<Name>& FindStat(const std::vector<Stat<Name>>& stats, Name statName) {
    return *std::find_if(stats.begin(), stats.end(),
                         [statName](const auto& stat) { return stat.statName == statName; });
}

}  // namespace game
