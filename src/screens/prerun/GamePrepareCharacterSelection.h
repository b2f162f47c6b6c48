#pragma once

#include "screens/prerun/LoadoutPage.h"

namespace game {

class CharacterModelSetter;

/// The character page. It holds the run's character for as long as the scene lasts.
class GamePrepareCharacterSelection : public LoadoutPage {
public:
    GamePrepareCharacterSelection() : LoadoutPage("SelectedCharacterIndex") {}

    CharacterModelSetter* characterModelSetter = nullptr;
    /// Null until the pre-run screen first shows its main page.
    const CharacterConfig* SelectedCharacterConfig = nullptr;
    Event<const CharacterConfig*> OnCharacterSelected;

    int SelectedCharacterIndex() const { return StoredIndex(); }
    LoadoutItem SelectedItem() const override { return SelectedCharacterConfig; }

protected:
    void Present(LoadoutItem item) override;
};

}  // namespace game
