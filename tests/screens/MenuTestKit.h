/*
 * Gives the menu tests short ways to reach dialogs, configuration and the save, and to arrive at a
 * known state. The accessors look things up on every call and mostly dereference without a check,
 * so the app must be running and, for Chapter, a run loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/saves/DataManager.h"
#include "engine/ui/Ui.h"
#include "screens/end/GameEndDialog.h"
#include "screens/pause/AreYouSureDialog.h"
#include "screens/pause/PauseDialog.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "support/Harness.h"

namespace game::menu_tests {

using Page = GamePrepareDialog::PrepareState;

template <class T>
T& Get() {
    return *App::UIManager()->GetDialog<T>();
}
inline GamePrepareDialog& PreRun() { return Get<GamePrepareDialog>(); }
inline GameSaveData& Save() { return App::gameSaveData; }
// Reads the save back from storage, so a test can tell what was written from what Save() merely
// holds in memory.
inline GameSaveData Stored() { return DataManager::LoadRawData<GameSaveData>(); }
inline const CharacterConfig* Character(int index) { return &App::Database->characters.at(index); }
inline const GunConfig* Gun(int index) { return &App::Database->guns.at(index); }
inline int Chapter() { return Game::Current()->difficultyManager->SelectedDifficultyIndex; }

/// The control of that name on a dialog.
inline GameObject& Named(const Component& dialog, std::string_view name) {
    GameObject* found = dialog.gameObject->Find(name);
    if (!found) throw std::runtime_error(fmt::format("No object named {}", name));
    return *found;
}

/// To the pre-run screen as a player who has done the tutorial and bought nothing, after any further change.
inline void ArriveWithNothingBought(Harness& game, int coins, const Callback& change = {}) {
    game.RunToMenu();
    // A fresh save drops all progress but the tutorials. It is stored before the pre-run screen is
    // entered.
    GameSaveData save;
    save.completedTutorials = Save().completedTutorials;
    save.collectedCoins = coins;
    Save() = save;
    if (change) change();
    DataManager::SaveData(Save());
    game.RunToPreRun();
}

// The button becoming interactable marks the end of the tally.
inline bool TallyOver() { return Get<GameEndDialog>().Opened() && Get<GameEndDialog>().tryAgainButton->interactable; }

}  // namespace game::menu_tests
