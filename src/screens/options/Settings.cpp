/*
 * Pushes chosen values into the screen, the FPS dialog or the save file. The choice settings
 * supply only ApplyToEngine, which the base calls after storing the index, while render scale and
 * auto shot change the load and refresh steps instead.
 */
#include "screens/options/Settings.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/saves/DataManager.h"
#include "engine/platform/Screen.h"
#include "screens/options/FpsDialog.h"

namespace game {

// The option order must match the values of the AntiAliasing enum, because the index is cast
// directly.
void AntiAliasingSetting::ApplyToEngine() const { Use<Screen>().antiAliasing = AntiAliasing(selectedOptionIndex); }

void ScreenSetting::ApplyToEngine() const { Use<Screen>().fullScreen = selectedOptionIndex == 0; }

void ShowFPSSetting::ApplyToEngine() const {
    App::UIManager()->GetDialog<FpsDialog>()->SetVisible(selectedOptionIndex == 1);
}

void VsyncSetting::ApplyToEngine() const { Use<Screen>().verticalSync = selectedOptionIndex == 1; }

void RenderScaleSetting::ApplySelectedOption() {
    SettingsSliderElement::ApplySelectedOption();
    Use<Screen>().renderScale = optionValue;
}

void RenderScaleSetting::ResetToCurrentlySavedOption() {
    SettingsSliderElement::ResetToCurrentlySavedOption();
    // The slider's Init only resets, so applying here is what makes the saved scale take effect at
    // load.
    ApplySelectedOption();
}

void AutoShotSetting::Init() {
    CachePossibleOptions();
    // Must precede the refresh, which writes this index into the record and saves it.
    selectedOptionIndex = SavedIndex();
    RefreshSelectedOptionText();
}

// Its page has no highlight of its own, so it goes by the selection.
bool AutoShotSetting::TakesStick() const { return nextButton->IsSelected() || previousButton->IsSelected(); }

void AutoShotSetting::RefreshSelectedOptionText() {
    SettingMultiChoiceElement::RefreshSelectedOptionText();
    App::settingsSaveData.autoShot = selectedOptionIndex;
    DataManager::SaveData(App::settingsSaveData);
}

}  // namespace game
