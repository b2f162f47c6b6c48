/*
 * Drives browsing and equipping for both loadout pages. Whatever selects a tile, the tile's
 * OnChosen leads to ItemSelected, which stores the index, sets the caption, rebuilds the
 * statistics and hands the item to Present. The stored index is thus the browsed one, while
 * equippedIndex is the one kept on leaving. LoadEquipped must run before leaving the page can
 * restore anything.
 */
#include "screens/prerun/LoadoutPage.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "app/run/Helper.h"
#include "engine/core/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/LoadoutOption.h"
#include "screens/prerun/LoadoutWidgets.h"
#include "screens/stats/StatsDialog.h"

namespace game {

void LoadoutPage::OnEnable() {
    // Listening comes first, or the selection on the next line would reach nobody and the page
    // would stay unfilled.
    ListenToOptions();
    selectionOptions[StoredIndex()]->Select();
    InputManager::Instance->skillsInputAction.Performed.Subscribe(this, &LoadoutPage::OpenStatsScreen);
}

void LoadoutPage::OnFirstFrame() { equipButton->OnClick.Subscribe(this, &LoadoutPage::EquipClick); }

void LoadoutPage::OnDisable() {
    // The input manager may already be gone when the page is disabled.
    if (InputManager::Instance) InputManager::Instance->skillsInputAction.Performed.Unsubscribe(this);
    // Before LoadEquipped, equippedIndex is only its initial 0, and storing that would wipe out
    // the saved choice.
    if (isLoaded) Store(equippedIndex);
}

// The tiles are still heard while the page is hidden: the main page and the start of a run select through them.
void LoadoutPage::ListenToOptions() {
    for (LoadoutOption* option : selectionOptions) {
        // Unsubscribing first keeps one subscription for each tile, since both OnEnable and
        // LoadEquipped come here.
        option->OnChosen.Unsubscribe(this);
        option->OnChosen.Subscribe(this, &LoadoutPage::ItemSelected);
    }
}

int LoadoutPage::StoredIndex() const {
    const int stored = Use<Preferences>().GetInt(preferenceKey);
    // A saved index that no longer fits the tiles falls back to 0: with 5 tiles, 4 is kept and 5
    // becomes 0.
    return stored >= 0 && stored < int(selectionOptions.size()) ? stored : 0;
}

void LoadoutPage::Store(int index) const { Use<Preferences>().SetInt(preferenceKey, index); }

int LoadoutPage::IndexOf(LoadoutItem item) const {
    const auto found = std::find_if(selectionOptions.begin(), selectionOptions.end(),
                                    [item](const LoadoutOption* option) { return option->item == item; });
    return found == selectionOptions.end() ? StoredIndex() : int(found - selectionOptions.begin());
}

int LoadoutPage::OwnedIndex(int wanted) const {
    const auto owned = [this](int index) { return selectionOptions[index]->item.Unlocked(); };
    if (owned(wanted)) return wanted;
    // While browsing locked tile 4 with owned tile 1 equipped, this gives 1. During the first load
    // nothing is equipped yet, so the search below decides.
    if (isLoaded && owned(equippedIndex)) return equippedIndex;
    for (int index = 0; index < int(selectionOptions.size()); ++index) {
        if (owned(index)) return index;
    }
    return 0;
}

void LoadoutPage::LoadEquipped() {
    ListenToOptions();
    // Set before the tile is selected, so that ItemSelected finds the indices equal and writes
    // EQUIPPED.
    equippedIndex = OwnedIndex(StoredIndex());
    selectionOptions[equippedIndex]->Select();
    isLoaded = true;
}

void LoadoutPage::Select(LoadoutItem item) { selectionOptions[IndexOf(item)]->Select(); }

void LoadoutPage::SelectOwned() {
    // With nothing selected yet this does nothing, because an empty item counts as unlocked.
    if (!SelectedItem().Unlocked()) selectionOptions[OwnedIndex(IndexOf(SelectedItem()))]->Select();
}

void LoadoutPage::ItemSelected(LoadoutItem item) {
    if (!item) return;
    for (LoadoutOption* option : selectionOptions) {
        option->SetLockVisuals();
        // The chosen tile has already marked itself in LoadoutOption::Select, so only the others
        // are changed.
        if (option->item != item) option->Deselect();
    }
    const int index = IndexOf(item);
    Store(index);
    // With tile 2 equipped, browsing to tile 5 offers EQUIP if it is owned and BUY if not; back on
    // tile 2 it reads EQUIPPED.
    if (index == equippedIndex) {
        equipTextDescription->SetText("EQUIPPED");
    } else {
        equipTextDescription->SetText(item.Unlocked() ? "EQUIP" : "BUY");
    }
    displayName->SetKey(item.Name());
    SetupStatWidgets(item);
    Present(item);
}

void LoadoutPage::EquipClick() {
    GamePrepareDialog& screen = *GamePrepareDialog::Find();
    if (!screen.TakesInput()) return;
    // One button does both jobs: a locked item goes to the purchase, an owned one is equipped.
    if (!SelectedItem().Unlocked()) {
        screen.UnlockSelectedItem();
    } else if (equippedIndex != StoredIndex()) {
        equippedIndex = StoredIndex();
        // Selecting the tile again runs ItemSelected, which turns the caption from EQUIP to
        // EQUIPPED.
        selectionOptions[equippedIndex]->Select();
    }
}

void LoadoutPage::OpenStatsScreen() {
    GamePrepareDialog& screen = *GamePrepareDialog::Find();
    const LoadoutItem item = SelectedItem();
    if (!item || !item.Unlocked() || !screen.TakesInput()) return;
    if (item.character) {
        App::UIManager()->GetDialog<CharacterStatsDialog>()->Open(item.character);
    } else {
        App::UIManager()->GetDialog<WeaponStatsDialog>()->Open(item.gun);
    }
    screen.Close();
}

void LoadoutPage::SetupStatWidgets(LoadoutItem item) {
    // The rows of the last item are switched off before new ones are taken, or they would stay
    // among them.
    for (const StatInfoWidget* row : statInfoWidgets) row->Deactivate();
    statInfoWidgets.clear();
    for (size_t i = 0; i < item.StatCount(); ++i) {
        const StatStanding stat = item.Stat(i);
        StatInfoWidget& row = gameObjectPool->Take<StatInfoWidget>();
        // A value of 0.256 is written as 0.26. The arrow needs an owned item as well as a level
        // left to buy.
        row.Setup(stat.title, ShortDecimal(Helper::RoundToDecimals(stat.value, 2)), stat.pageFill,
                  item.Unlocked() && !stat.maxed);
        statInfoWidgets.push_back(&row);
    }
}

void LoadoutPage::RefreshSelectedObjectForEventSystem() { selectionOptions[StoredIndex()]->SetSelectedInEventSystem(); }

}  // namespace game
