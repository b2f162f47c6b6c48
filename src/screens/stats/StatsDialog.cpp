/*
 * Runs the upgrade screen shared by characters and guns. A typed Open passes its config to
 * OpenFor, which opens the dialog, builds one pooled row per statistic and selects the first.
 * Clicks on a row and stick steps both end in SelectRow, while the unlock button and the submit
 * action both end in UpgradeClicked, which spends coins on the selected statistic. The rows and
 * the item's statistics share one index, so their order must stay the same.
 */
#include "screens/stats/StatsDialog.h"

#include "app/controls/Refusal.h"
#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "app/saves/DataManager.h"
#include "app/services/AnalyticsManager.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/ModelSetters.h"
#include "screens/stats/UpgradableStatWidget.h"

namespace game {

void StatsDialog::OnEnable() {
    backButton->OnClick.Subscribe(this, &StatsDialog::OnCancel);
    unlockButton->OnClick.Subscribe(this, &StatsDialog::UpgradeClicked);
    InputManager& input = *InputManager::Instance;
    input.submitInputAction.Performed.Subscribe(this, &StatsDialog::UpgradeClicked);
    input.cancelInputAction.Canceled.Subscribe(this, &StatsDialog::OnCancel);
    steps.Listen(StepInput::Source::StickUpAndDown, [this](int direction) { return StepRow(direction); });
}

void StatsDialog::OnDisable() {
    // During a scene unload the buttons, the input manager and the rows are left untouched.
    if (SceneUnloading()) return;
    backButton->OnClick.Unsubscribe(this);
    unlockButton->OnClick.Unsubscribe(this);
    InputManager& input = *InputManager::Instance;
    input.submitInputAction.Performed.Unsubscribe(this);
    input.cancelInputAction.Canceled.Unsubscribe(this);
    steps.Stop();
    for (const UpgradableStatWidget* row : rows) row->SetSelected(false);
}

void StatsDialog::OpenFor(LoadoutItem shown) {
    item = shown;
    Open();
    RefreshCoins();
    // The rows of the last item are switched off before the list forgets them; otherwise they
    // would stay on screen beside the new ones.
    for (const UpgradableStatWidget* row : rows) row->Deactivate();
    rows.clear();
    for (size_t i = 0; i < item.StatCount(); ++i) {
        rows.push_back(&statPool->Take<UpgradableStatWidget>());
        rows.back()->Setup(item.Stat(i));
    }
    // Set directly, because SelectRow ignores an index that is already selected and plays a sound
    // for a new one.
    selectedElementIndex = 0;
    RefreshRows();
}

void StatsDialog::OnClose() {
    GamePrepareDialog& screen = *GamePrepareDialog::Find();
    screen.Open();
    // The page comes back on its equipped item; the player expects the one that was just upgraded.
    if (item.character) screen.characterSelection->Select(item);
    if (item.gun) screen.weaponSelection->Select(item);
}

// The check for rows comes first, since an item without statistics has no entry 0 to read.
bool StatsDialog::SelectedHasLevelsLeft() const { return !rows.empty() && !item.Stat(selectedElementIndex).maxed; }

void StatsDialog::UpgradeClicked() {
    // The submit action still arrives while the unlock button is hidden, so a maxed statistic has
    // to be turned away here.
    if (!SelectedHasLevelsLeft()) return;
    // Read before AddLevel, which moves the statistic on to its next level.
    const int price = item.Stat(selectedElementIndex).nextLevelPrice;
    if (App::gameSaveData.collectedCoins < price) {
        PlayCannotAffordAnimation(*unlockButtonCantAffordCanvasGroup, *coinsText, *coinsImage);
        return;
    }
    App::gameSaveData.collectedCoins -= price;
    AnalyticsManager::instance->AddSoftCurrencyConsume(price);
    ReportUpgrade();
    item.AddLevel(selectedElementIndex);
    // Saved only after both the coins and the level have changed, so that a save does not hold one
    // without the other.
    DataManager::SaveData(App::gameSaveData);
    rows[selectedElementIndex]->Setup(item.Stat(selectedElementIndex));
    RefreshCoins();
    // Hides the unlock button if that was the last level, and restarts the row's preview pulse.
    RefreshRows();
    Sounds().resourceSpent.Play2D();
}

bool StatsDialog::StepRow(int direction) {
    // The index is unsigned, so a step of -1 from row 0 would wrap; it is stopped here. A step
    // past the end, such as 2 + 1 with three rows, is refused by SelectRow.
    if (direction > 0 || selectedElementIndex > 0) SelectRow(selectedElementIndex + direction);
    return true;
}

void StatsDialog::SetSelectedWidget(const UpgradableStatWidget& row) {
    // A row that is not in the list gives an index equal to the list's size, which SelectRow
    // ignores.
    SelectRow(size_t(std::find(rows.begin(), rows.end(), &row) - rows.begin()));
}

void StatsDialog::SelectRow(size_t index) {
    if (index >= rows.size() || index == selectedElementIndex) return;
    selectedElementIndex = index;
    Sounds().buttonSelect.Play2D();
    RefreshRows();
}

void StatsDialog::RefreshRows() const {
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetSelected(i == selectedElementIndex);
    unlockButton->gameObject->SetActive(SelectedHasLevelsLeft());
}

void StatsDialog::RefreshCoins() const { coinsText->SetNumber(App::gameSaveData.collectedCoins); }

void CharacterStatsDialog::Open(const CharacterConfig* config) {
    // OpenFor calls the dialog's own Open without arguments, not this one, so there is no
    // recursion.
    OpenFor(config);
    characterTitle->SetKey(config->displayName);
    characterModelSetter->SetCharacterModel(config);
}

void CharacterStatsDialog::ReportUpgrade() const { AnalyticsManager::instance->TrackCountUpgradeCharacter(1); }

void WeaponStatsDialog::Open(const GunConfig* config) {
    OpenFor(config);
    weaponTitle->SetKey(config->displayName);
    weaponDescriptionText->SetKey(config->description);
    gunModelSetter->SetGunModel(config);
}

void WeaponStatsDialog::ReportUpgrade() const { AnalyticsManager::instance->TrackCountUpgradeItem(1); }

}  // namespace game
