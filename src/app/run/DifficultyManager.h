#pragma once

#include "app/Prelude.h"
#include "app/data/DifficultyConfig.h"

namespace game {

/// The selected chapter. Each game scene starts with the first.
class DifficultyManager : public Component {
public:
    int SelectedDifficultyIndex = 0;
    Difficulty SelectedDifficulty = Difficulty::Normal;
    Event<> OnDifficultyChanged;

    /// Raises the event even when the index is the same.
    void SetGlobalDifficultyIndex(int difficultyIndex);
    const DifficultyConfig& Chapter() const;

    const std::vector<NightConfig>& GetNightsDatabaseByDifficultyIndex() const { return Chapter().nightConfigs; }
    int GetNightCoinsReward() const { return Chapter().COINS_FOR_EACH_SURVIVED_NIGHT_AMOUNT; }
    int GetCoinsFromChestAmount() const { return Chapter().COINS_FROM_CHESTS_AMOUNT; }
    int GetEnemyWithGoldPouchChance() const { return Chapter().ENEMIES_WITH_GOLD_POUCH_SPAWN_CHANCE; }
    int GetGoldPouchCoinsAmount() const { return Chapter().GOLD_POUCH_COINS_AMOUNT; }
    int GetCoinsForUnlockedChunkAmount() const { return Chapter().COINS_FOR_UNLOCKING_MAP_PIECE; }
    /// Both increases are rounded down to whole numbers; callers add them to the base.
    int GetEnemyHealthIncrease(float baseHealth) const;
    int GetEnemyMoveSpeedIncrease(float baseSpeed) const;
};

}  // namespace game
