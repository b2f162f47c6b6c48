/*
 * Splits the upgrade screen into a shared base, which owns the item, its rows, the selection and
 * the purchase, and two thin subclasses, which add the title and model and report the sale. Each
 * subclass is entered through its Open with a config, since that is what gives the base an item to
 * show.
 */
#pragma once

#include <vector>

#include "app/dialogs/Dialog.h"
#include "app/input/StepInput.h"
#include "screens/prerun/LoadoutItem.h"

namespace game {

class CharacterModelSetter;
class GameObjectPool;
class GunModelSetter;
class UIButton;
class UpgradableStatWidget;

/// Sells the permanent levels of one item's statistics. Leaving it brings the pre-run screen back.
class StatsDialog : public Dialog {
public:
    Text* coinsText = nullptr;
    UIButton* backButton = nullptr;
    UIButton* unlockButton = nullptr;
    GameObjectPool* statPool = nullptr;
    Image* coinsImage = nullptr;
    CanvasGroup* unlockButtonCantAffordCanvasGroup = nullptr;

    // The list is refilled by each OpenFor, so pointers taken from it should not be kept across
    // openings.
    const std::vector<UpgradableStatWidget*>& Rows() const { return rows; }
    void SetSelectedWidget(const UpgradableStatWidget& row);
    void UpgradeClicked();

    void OnEnable() override;
    void OnDisable() override;
    void OnClose() override;

protected:
    void OpenFor(LoadoutItem shown);
    // Called during a purchase after the coins are taken but before the level is added, so the
    // item still has its old level here.
    virtual void ReportUpgrade() const = 0;

private:
    bool SelectedHasLevelsLeft() const;
    bool StepRow(int direction);
    void SelectRow(size_t index);
    void RefreshRows() const;
    void RefreshCoins() const;

    LoadoutItem item;
    // Entry i shows statistic i of the item.
    std::vector<UpgradableStatWidget*> rows;
    // Stays below the number of rows, or is 0 when there are none.
    size_t selectedElementIndex = 0;
    StepInput steps;
};

class CharacterStatsDialog : public StatsDialog {
public:
    CharacterModelSetter* characterModelSetter = nullptr;
    Text* characterTitle = nullptr;

    void Open(const CharacterConfig* config);

protected:
    void ReportUpgrade() const override;
};

class WeaponStatsDialog : public StatsDialog {
public:
    Text* weaponTitle = nullptr;
    Text* weaponDescriptionText = nullptr;
    GunModelSetter* gunModelSetter = nullptr;

    void Open(const GunConfig* config);

protected:
    void ReportUpgrade() const override;
};

}  // namespace game
