#pragma once

#include <string>
#include <vector>

#include "app/frame/GameObjectPool.h"
#include "app/input/StepInput.h"
#include "app/saves/SettingsSaveData.h"
#include "engine/ui/UiFwd.h"

namespace game {

class UIButton;
class VideoOptionsDialog;

/// One option of a page. An edit stays in it until the page applies it.
class ISettingsElement {
public:
    virtual ~ISettingsElement() = default;
    /// Loads the saved value and, for most elements, applies it.
    virtual void Init() = 0;
    /// Writes the shown value into the settings record, and applies it. The page saves the record.
    virtual void ApplySelectedOption() = 0;
    virtual void ResetToCurrentlySavedOption() = 0;
    virtual void LoadSavedOption() = 0;
    /// Whether the page's highlight is on it.
    virtual void SetSelected(bool highlighted) = 0;
    virtual void Setup(VideoOptionsDialog& page) = 0;
    virtual bool IsSettingChanged() const = 0;
};

/// A row that takes one step for each push of the stick to the side, while it is highlighted.
class SettingRow : public Component {
public:
    /// Active while the row is highlighted; may be absent.
    GameObject* highlight = nullptr;

    void OnEnable() override;
    void OnDisable() override { steps.Stop(); }

protected:
    virtual bool TakesStick() const { return selected; }
    virtual void Step(int direction) = 0;
    void ShowSelected(bool highlighted, Text& value);
    /// Moves the page's highlight here.
    void Pick();

    VideoOptionsDialog* parentDialog = nullptr;
    bool selected = false;

private:
    StepInput steps;
};

/// One of the marks under a choice that show its place in the list.
class SettingsChoiceOptionBar : public Component, public IPoolable {
public:
    CanvasGroup* canvasGroup = nullptr;

    void SetActive(bool active) const;
};

/// A value chosen from a short list. A saved index outside the list reads as the field's default.
class SettingMultiChoiceElement : public SettingRow {
public:
    Text* optionText = nullptr;
    UIButton* nextButton = nullptr;
    UIButton* previousButton = nullptr;
    int selectedOptionIndex = 0;

    void OnCreate() override;
    void OnEnable() override;

protected:
    struct Choices {
        int SettingsSaveData::*field;
        /// Localization keys, unless `raw`.
        std::vector<std::string> options;
        bool raw = false;
        bool bars = true;
    };

    explicit SettingMultiChoiceElement(Choices described) : choices(std::move(described)) {}
    virtual int GetSettingsOptionsAmount() const { return int(choices.options.size()); }
    virtual void RefreshSelectedOptionText();
    void CachePossibleOptions();
    int SavedIndex() const;
    void Step(int direction) override;

    const Choices choices;

private:
    std::vector<SettingsChoiceOptionBar*> choiceBars;
};

/// A choice that a page applies.
class ChoiceSetting : public SettingMultiChoiceElement, public ISettingsElement {
public:
    void Init() override;
    void ApplySelectedOption() override;
    void ResetToCurrentlySavedOption() override;
    void LoadSavedOption() override { selectedOptionIndex = SavedIndex(); }
    void SetSelected(bool highlighted) override { ShowSelected(highlighted, *optionText); }
    void Setup(VideoOptionsDialog& page) override { parentDialog = &page; }
    bool IsSettingChanged() const override { return selectedOptionIndex != SavedIndex(); }

protected:
    using SettingMultiChoiceElement::SettingMultiChoiceElement;
    virtual void ApplyToEngine() const {}
};

/// A fraction on a slider. A saved value outside the slider's range reads as the field's default.
class SettingsSliderElement : public SettingRow, public ISettingsElement {
public:
    Text* valueText = nullptr;
    Slider* slider = nullptr;
    float optionValue = 1;

    void Init() override { ResetToCurrentlySavedOption(); }
    void ApplySelectedOption() override;
    void ResetToCurrentlySavedOption() override;
    void LoadSavedOption() override;
    void SetSelected(bool highlighted) override { ShowSelected(highlighted, *valueText); }
    void Setup(VideoOptionsDialog& page) override { parentDialog = &page; }
    bool IsSettingChanged() const override;
    void OnCreate() override;

protected:
    /// The slider shows the value times `unitsPerWhole`.
    explicit SettingsSliderElement(float SettingsSaveData::*savedField, float unitsPerWhole = 1)
        : field(savedField), units(unitsPerWhole) {}
    void Step(int direction) override;

private:
    void RefreshSelectedOptionText() const;
    float SavedValue() const;

    float SettingsSaveData::*const field;
    const float units;
};

}  // namespace game
