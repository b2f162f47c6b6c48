#pragma once

#include <string>
#include <vector>

#include "app/input/StepInput.h"
#include "screens/options/MainOptionsDialog.h"

namespace game {

class AutoShotSetting;
class ISettingsElement;

/// A page whose edits stay in its elements until the player, on leaving, agrees to apply them.
class SettingsPage : public OptionsPage {
public:
    SettingsPage() : OptionsPage(true) {}

    bool IsAnySettingChanged() const;
    void ApplySelectedOptions() const;
    void ResetAllOptions() const;

    void OnInit() override;
    void OnClose() override { ResetAllOptions(); }
    void OnCancel() override;

protected:
    std::vector<ISettingsElement*> settingsElements;
};

/// Also applies the saved graphics options whenever a scene starts.
class VideoOptionsDialog : public SettingsPage {
public:
    /// Moves the highlight to the element.
    void SelectItem(const ISettingsElement* item);

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Highlight(int index);
    bool StepHighlight(int direction);

    int selectedElementIndex = 0;
    StepInput steps;
};

class AudioOptionsDialog : public SettingsPage {};

class ControlsOptionsDialog : public OptionsPage {
public:
    AutoShotSetting* autoShotSetting = nullptr;

    void OnInit() override;
};

class LanguageOptionsDialog : public OptionsPage {
public:
    LanguageOptionsDialog() : OptionsPage(true) {}
};

/// One language of the language page. Its toggle is on its object or among the children.
class LanguageToggle : public Component {
public:
    std::string language;

    void OnCreate() override;
    void OnEnable() override;

private:
    Toggle* toggle = nullptr;
};

}  // namespace game
