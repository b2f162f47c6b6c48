/*
 * Records the presented character before swapping the model and raising the event, so subscribers
 * already see the new selection.
 */
#include "screens/prerun/GamePrepareCharacterSelection.h"

#include "screens/prerun/ModelSetters.h"

namespace game {

void GamePrepareCharacterSelection::Present(LoadoutItem item) {
    SelectedCharacterConfig = item.character;
    characterModelSetter->SetCharacterModel(item.character);
    OnCharacterSelected.Raise(item.character);
}

}  // namespace game
