/*
 * Implements the options pages and the language toggles. On a settings page the edits live in its
 * elements: leaving with changes asks a question, and the answer decides whether they are written
 * and saved before the page goes. Closing resets the elements to the saved values, so applying has
 * to come first. The video page adds a highlight moved by stick, and a language toggle takes
 * effect immediately.
 */
#include "screens/options/OptionsDialogs.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/saves/DataManager.h"
#include "engine/core/Localization.h"
#include "engine/ui/Controls.h"
#include "screens/options/Settings.h"
#include "screens/pause/AreYouSureDialog.h"

namespace game {

void SettingsPage::OnInit() { settingsElements = gameObject->GetAllInChildren<ISettingsElement>(); }

bool SettingsPage::IsAnySettingChanged() const {
    return std::ranges::any_of(settingsElements, &ISettingsElement::IsSettingChanged);
}

// The elements write their choices first, and a single save then covers them all.
void SettingsPage::ApplySelectedOptions() const {
    for (ISettingsElement* element : settingsElements) element->ApplySelectedOption();
    DataManager::SaveData(App::settingsSaveData);
}

void SettingsPage::ResetAllOptions() const {
    for (ISettingsElement* element : settingsElements) element->ResetToCurrentlySavedOption();
}

void SettingsPage::OnCancel() {
    if (!IsAnySettingChanged()) {
        Dialog::OnCancel();
        return;
    }
    // The order matters: leaving first would let OnClose reset the edits before they were applied.
    const auto apply = [this] {
        ApplySelectedOptions();
        Dialog::OnCancel();
    };
    // The page stays open until the question is answered. The second answer leaves without
    // applying, and OnClose then drops the edits.
    App::UIManager()->GetDialog<AreYouSureDialog>()->Ask(Translate("APPLY_CHANGES_QUESTIONS"), apply,
                                                         [this] { Dialog::OnCancel(); });
}

void VideoOptionsDialog::OnInit() {
    SettingsPage::OnInit();
    for (ISettingsElement* element : settingsElements) {
        element->Init();
        element->Setup(*this);
    }
}

void VideoOptionsDialog::OnEnable() {
    SettingsPage::OnEnable();
    steps.Listen(StepInput::Source::StickUpAndDown, [this](int direction) { return StepHighlight(direction); });
    // Each opening starts again at the first element, wherever the highlight was before.
    Highlight(0);
}

void VideoOptionsDialog::OnDisable() {
    SettingsPage::OnDisable();
    steps.Stop();
}

bool VideoOptionsDialog::StepHighlight(int direction) {
    // The stick belongs to the question while one is showing.
    if (AreYouSureDialog::Showing()) return false;
    const int index = selectedElementIndex + direction;
    // The highlight stops at both ends instead of wrapping: with 5 elements, a step down from
    // index 4 gives 5 and is ignored without a sound.
    if (index >= 0 && index < int(settingsElements.size())) {
        Highlight(index);
        Sounds().buttonSelect.Play2D();
    }
    return true;
}

void VideoOptionsDialog::SelectItem(const ISettingsElement* item) {
    const auto found = std::ranges::find(settingsElements, item);
    // An item that is not on this page leaves the highlight where it is.
    if (found != settingsElements.end()) Highlight(int(found - settingsElements.begin()));
}

void VideoOptionsDialog::Highlight(int index) {
    selectedElementIndex = index;
    for (int i = 0; i < int(settingsElements.size()); ++i) settingsElements[i]->SetSelected(i == index);
}

void ControlsOptionsDialog::OnInit() { autoShotSetting->Init(); }

void LanguageToggle::OnCreate() {
    toggle = gameObject->GetInChildren<Toggle>();
    toggle->OnValueChanged.Subscribe(this, [this](bool on) {
        // A toggle going off is ignored, since the one going on sets the language.
        if (on) App::SetLanguage(language);
    });
}

void LanguageToggle::OnEnable() {
    // Of all the toggles, just the one for the current language turns itself on and takes the
    // selection a frame later.
    if (Use<Localization>().Language() != language) return;
    toggle->SetOn(true);
    Async::SkipFrame(this, [this] { toggle->Select(); });
}

}  // namespace game
