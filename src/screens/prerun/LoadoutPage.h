#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "screens/prerun/LoadoutItem.h"

namespace game {

class GameObjectPool;
class LoadoutOption;
class StatInfoWidget;
class UIButton;

/// What the character page and the gun page share: tiles to browse, statistics, and the equip button.
/// The stored index follows the browsing while the page is shown, and goes back to the equipped one when it is left.
class LoadoutPage : public Component {
public:
    Text* displayName = nullptr;
    std::vector<LoadoutOption*> selectionOptions;
    GameObjectPool* gameObjectPool = nullptr;
    UIButton* equipButton = nullptr;
    Text* equipTextDescription = nullptr;

    /// The browsed item, which a run started now would use.
    virtual LoadoutItem SelectedItem() const = 0;

    /// Takes the stored choice as the equipped one, and selects it.
    void LoadEquipped();
    /// Selects the item's tile.
    void Select(LoadoutItem item);
    /// Leaves a locked item for the equipped one, or else the first that is owned.
    void SelectOwned();
    void EquipClick();
    /// Leaves for the selected item's upgrade screen, unless the item is locked.
    void OpenStatsScreen();
    void RefreshSelectedObjectForEventSystem();

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

protected:
    explicit LoadoutPage(const char* indexKey) : preferenceKey(indexKey) {}
    /// Always the index of a tile.
    int StoredIndex() const;
    /// The stored index for an item that has no tile.
    int IndexOf(LoadoutItem item) const;
    /// Keeps the item as the selected one, shows its model and announces it.
    virtual void Present(LoadoutItem item) = 0;

private:
    void Store(int index) const;
    void ListenToOptions();
    void ItemSelected(LoadoutItem item);
    void SetupStatWidgets(LoadoutItem item);
    /// The given index if its item is owned, or else the fallback of SelectOwned.
    int OwnedIndex(int wanted) const;

    const char* preferenceKey;
    std::vector<StatInfoWidget*> statInfoWidgets;
    int equippedIndex = 0;
    bool isLoaded = false;
};

}  // namespace game
