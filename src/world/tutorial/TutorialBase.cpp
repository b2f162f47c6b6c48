/*
 * Tracks one step through Begin and End, with the completed identifiers kept in the save data.
 */
#include "world/tutorial/TutorialBase.h"

#include "app/frame/Extensions.h"
#include "app/saves/DataManager.h"
#include "screens/hud/HudKit.h"

namespace game {

bool TutorialBase::IsCompleted() const {
    return Extensions::Contains(App::gameSaveData.completedTutorials, TutorialIdentifier);
}

void TutorialBase::Begin() {
    Active = true;
    OnTutorialStarted.Raise();
}

void TutorialBase::End() {
    Active = false;
    // A repeated End only clears Active, so the identifier is stored and announced once.
    if (IsCompleted()) return;
    App::gameSaveData.completedTutorials.emplace_back(TutorialIdentifier);
    DataManager::SaveData(App::gameSaveData);
    OnTutorialCompleted.Raise();
}

}  // namespace game
