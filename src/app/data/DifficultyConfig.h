#pragma once

#include <vector>

#include "app/data/Enums.h"

namespace game {

/// One enemy kind before the chapter's increases.
struct EnemyConfig {
    int maxHealth = 0;
    float moveSpeed = 0;
};

struct WaveEnemies {
    EnemyKind enemyType = EnemyKind::shambler;
    int amount = 0;
};

struct NightConfig {
    /// In spawning order.
    std::vector<WaveEnemies> enemyWaves;
    /// How many the spawner tries to keep alive at once.
    int targetEnemyAmount = 0;
};

/// One chapter. Chances and enemy increases are percentages.
struct DifficultyConfig {
    std::vector<NightConfig> nightConfigs;
    Difficulty difficulty = Difficulty::Normal;
    int difficultyIndex = 0;
    /// Only shown, on the chapter page.
    int enemyTypesAmount = 0;
    int COINS_FOR_EACH_SURVIVED_NIGHT_AMOUNT = 20;
    int COINS_FROM_CHESTS_AMOUNT = 12;
    int ENEMIES_WITH_GOLD_POUCH_SPAWN_CHANCE = 6;
    int GOLD_POUCH_COINS_AMOUNT = 6;
    int COINS_FOR_UNLOCKING_MAP_PIECE = 3;
    int ENEMIES_HEALTH_INCREASE = 0;
    /// Only shown, on the chapter page.
    int ENEMIES_SPAWNED_AT_EACH_NIGHT_INCREASE = 0;
    int ENEMIES_MOVE_SPEED_INCREASE = 0;
    int MAP_PIECE_PRICE_INCREASE = 0;
};

}  // namespace game
