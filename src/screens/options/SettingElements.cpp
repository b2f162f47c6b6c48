/*
 * Steps the value a row shows on a stick push or button click and, for rows of a page, keeps the
 * edit in the row until ApplySelectedOption writes it into App::settingsSaveData. Choice rows hold
 * an index into a list and slider rows a fraction. Both read the record through a getter that
 * replaces an out-of-range value with the default, and compare with that same getter to tell
 * whether they were edited. Load before refreshing, since the refresh shows whatever the row holds
 * at that moment.
 */
#include "screens/options/SettingElements.h"

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "engine/ui/Ui.h"
#include "screens/options/OptionsDialogs.h"
#include "screens/pause/AreYouSureDialog.h"

namespace game {
namespace {
constexpr float kUnlitBar = 0.4F;
constexpr float kSmallestChange = 0.01F;
constexpr float kSliderStep = 0.05F;
}  // namespace

void SettingRow::OnEnable() {
    steps.Listen(StepInput::Source::StickAcross, [this](int direction) {
        // The push is declined while the yes-or-no question is up, so the stick cannot change a
        // value behind it.
        if (!TakesStick() || AreYouSureDialog::Showing()) return false;
        Step(direction);
        return true;
    });
}

void SettingRow::ShowSelected(bool highlighted, Text& value) {
    selected = highlighted;
    value.color = selected ? App::Database->yellow : kWhite;
    if (highlight) highlight->SetActive(selected);
}

void SettingRow::Pick() {
    // SettingRow does not derive from ISettingsElement, so the cast crosses to the sibling base of
    // the concrete class. Without a Setup call there is no parent and nothing happens.
    if (parentDialog) parentDialog->SelectItem(dynamic_cast<ISettingsElement*>(this));
}

void SettingsChoiceOptionBar::SetActive(bool active) const { canvasGroup->alpha = active ? 1 : kUnlitBar; }

void SettingMultiChoiceElement::OnCreate() {
    nextButton->OnClick.Subscribe(this, [this] {
        Pick();
        Step(1);
    });
    previousButton->OnClick.Subscribe(this, [this] { Step(-1); });
}

void SettingMultiChoiceElement::OnEnable() {
    SettingRow::OnEnable();
    RefreshSelectedOptionText();
}

void SettingMultiChoiceElement::CachePossibleOptions() {
    auto* settingsBarsPool = gameObject->GetInChildren<GameObjectPool>();
    // Counts the bars already taken, so a second Init takes no more from the pool.
    while (choices.bars && choiceBars.size() < choices.options.size()) {
        choiceBars.push_back(&settingsBarsPool->Take<SettingsChoiceOptionBar>());
    }
}

int SettingMultiChoiceElement::SavedIndex() const {
    const int saved = App::settingsSaveData.*choices.field;
    // A default-constructed record supplies the default, which is returned without a range check
    // and may itself lie outside the list.
    return saved >= 0 && saved < GetSettingsOptionsAmount() ? saved : SettingsSaveData().*choices.field;
}

void SettingMultiChoiceElement::Step(int direction) {
    const int amount = GetSettingsOptionsAmount();
    const int index = selectedOptionIndex + direction;
    // Wraps at both ends: with three options, 0 - 1 gives 2 and 2 + 1 gives 0.
    selectedOptionIndex = index < 0 ? amount - 1 : index;
    if (index >= amount) selectedOptionIndex = 0;
    RefreshSelectedOptionText();
}

void SettingMultiChoiceElement::RefreshSelectedOptionText() {
    // An index without an option text leaves the old text and bars in place.
    if (selectedOptionIndex < 0 || selectedOptionIndex >= int(choices.options.size())) return;
    const std::string& option = choices.options[selectedOptionIndex];
    if (choices.raw) {
        optionText->SetText(option);
    } else {
        optionText->SetKey(option);
    }
    for (int i = 0; i < int(choiceBars.size()); ++i) choiceBars[i]->SetActive(i == selectedOptionIndex);
}

void ChoiceSetting::Init() {
    // The bars must exist before the refresh lights one of them. Applying last also puts the
    // default into the record when the saved index was out of range.
    CachePossibleOptions();
    ResetToCurrentlySavedOption();
    ApplySelectedOption();
}

void ChoiceSetting::ApplySelectedOption() {
    App::settingsSaveData.*choices.field = selectedOptionIndex;
    ApplyToEngine();
}

void ChoiceSetting::ResetToCurrentlySavedOption() {
    LoadSavedOption();
    RefreshSelectedOptionText();
}

void SettingsSliderElement::OnCreate() {
    slider->OnValueChanged.Subscribe(this, [this](float value) {
        // Back from slider units to a fraction: 15 on a slider of 20 units is 0.75.
        optionValue = value / units;
        RefreshSelectedOptionText();
    });
}

float SettingsSliderElement::SavedValue() const {
    const float saved = App::settingsSaveData.*field;
    return saved * units >= slider->minValue && saved * units <= slider->maxValue ? saved : SettingsSaveData().*field;
}

void SettingsSliderElement::LoadSavedOption() {
    slider->SetValue(SavedValue() * units);
    // Set after the slider, so the row ends up with the exact saved value even if the slider's
    // listener has just stored a rounded one.
    optionValue = SavedValue();
}

void SettingsSliderElement::ApplySelectedOption() { App::settingsSaveData.*field = optionValue; }

void SettingsSliderElement::ResetToCurrentlySavedOption() {
    LoadSavedOption();
    RefreshSelectedOptionText();
}

// The tolerance hides float noise from the division by units, yet stays well below one step of
// 0.05.
bool SettingsSliderElement::IsSettingChanged() const { return std::abs(optionValue - SavedValue()) > kSmallestChange; }

void SettingsSliderElement::Step(int direction) {
    // Goes through the slider, whose listener then updates optionValue and the text. At 0.5 with
    // 20 units, a step right sets 0.55 * 20 = 11.
    slider->SetValue((optionValue + float(direction) * kSliderStep) * units);
}

void SettingsSliderElement::RefreshSelectedOptionText() const {
    // Rounded up, but not by the noise in a float: 0.6 is 60%.
    valueText->Format("{}%", int(std::ceil(optionValue * 100 - 0.001F)));
}

}  // namespace game
