#pragma once

#include "app/data/CharacterConfig.h"
#include "app/data/DifficultyConfig.h"
#include "app/data/GunConfig.h"
#include "app/sound/AudioDB.h"
#include "app/upgrades/BaseUpgrade.h"

namespace game {

struct ResourceConfig {
    ResourceType resourceType = ResourceType::wood;
    const Sprite* sprite = nullptr;
};

/// The value at which a statistic's bar is full.
struct MaxCharacterStatValue {
    CharacterStatName statName{};
    float value = 0;
};

/// Every table of the game, loaded once from assets/data and never changed.
struct DatabaseConfig {
    AudioDB audioDB;
    UpgradesDB upgradesDB;
    std::vector<DifficultyConfig> difficulties;
    std::vector<CharacterConfig> characters;
    std::vector<GunConfig> guns;
    /// By EnemyKind.
    std::vector<EnemyConfig> enemies;
    /// `metal` is stone.
    ResourceConfig wood, metal, gold, scrap;
    Color blue, green, darkGrey, red, yellow, purple, white, textWhiteTransparent, mysticDamage;
    std::vector<MaxCharacterStatValue> maxCharacterStatValue;

    const EnemyConfig& GetEnemy(EnemyKind kind) const { return enemies[size_t(kind)]; }
    /// 0 for a statistic without an entry.
    float GetMaxCharacterStatValue(CharacterStatName statName) const;
    /// The most that any gun reaches at any of its levels, and at least 0.
    float GetMaxGunStatValue(GunStatName statName) const;
};

}  // namespace game
