/*
 * Holds the selected chapter's index and looks its figures up in the database on each call.
 */
#include "app/run/DifficultyManager.h"

#include "app/frame/App.h"

namespace game {

void DifficultyManager::SetGlobalDifficultyIndex(int difficultyIndex) {
    SelectedDifficultyIndex = difficultyIndex;
    // The index must be stored first, because Chapter looks the entry up by it.
    SelectedDifficulty = Chapter().difficulty;
    OnDifficultyChanged.Raise();
}

const DifficultyConfig& DifficultyManager::Chapter() const {
    // An index out of range throws; a negative one turns into a huge size_t and throws too.
    return App::Database->difficulties.at(size_t(SelectedDifficultyIndex));
}

int DifficultyManager::GetEnemyHealthIncrease(float baseHealth) const {
    // 15 percent of 50 is 7.5, which gives 7.
    return FloorToInt(float(Chapter().ENEMIES_HEALTH_INCREASE) * baseHealth / 100);
}

int DifficultyManager::GetEnemyMoveSpeedIncrease(float baseSpeed) const {
    return FloorToInt(float(Chapter().ENEMIES_MOVE_SPEED_INCREASE) * baseSpeed / 100);
}

}  // namespace game
