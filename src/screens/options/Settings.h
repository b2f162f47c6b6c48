/*
 * Binds fields of the settings record to rows by member pointer, together with the option texts or
 * slider units. The base classes do the loading, stepping and comparing, so most classes here add
 * just a constructor and an engine hook. A saved choice is a position in its option list, so
 * reordering or inserting options changes the meaning of existing saves.
 */
#pragma once

#include "screens/options/SettingElements.h"

// One element for each field of the settings record.
namespace game {

class AntiAliasingSetting : public ChoiceSetting {
public:
    AntiAliasingSetting()
        : ChoiceSetting({&SettingsSaveData::antiAliasingIndex, {"OFF", "SETTING_FXAA", "SETTING_SMAA"}}) {}
    void ApplyToEngine() const override;
};

class ScreenSetting : public ChoiceSetting {
public:
    // Full screen is index 0, which ApplyToEngine tests for.
    ScreenSetting() : ChoiceSetting({&SettingsSaveData::screenIndex, {"FULLSCREEN", "WINDOWED"}}) {}
    void ApplyToEngine() const override;
};

class ShowFPSSetting : public ChoiceSetting {
public:
    ShowFPSSetting() : ChoiceSetting({&SettingsSaveData::showFps, {"OFF", "ON"}}) {}
    void ApplyToEngine() const override;
};

class VsyncSetting : public ChoiceSetting {
public:
    VsyncSetting() : ChoiceSetting({&SettingsSaveData::vsyncIndex, {"OFF", "ON"}}) {}
    void ApplyToEngine() const override;
};

/// Its slider counts twentieths.
class RenderScaleSetting : public SettingsSliderElement {
public:
    // Matches the stick step of 0.05, so one push moves the slider by one whole unit: 0.75 is 15,
    // and a push right makes it 16.
    static constexpr float kSteps = 20;

    RenderScaleSetting() : SettingsSliderElement(&SettingsSaveData::renderScale, kSteps) {}
    void ApplySelectedOption() override;
    void ResetToCurrentlySavedOption() override;
};

/// Saves itself at every change, so no page collects it.
class AutoShotSetting : public SettingMultiChoiceElement {
public:
    AutoShotSetting() : SettingMultiChoiceElement({&SettingsSaveData::autoShot, {"OFF", "ON"}}) {}
    // Not an override: the class is no ISettingsElement, so its owner has to call this itself.
    void Init();

private:
    bool TakesStick() const override;
    // The base calls this after each step and on enabling, which is how every change gets saved.
    void RefreshSelectedOptionText() override;
};

/// The volumes are only stored: the game is silent.
template <float SettingsSaveData::*Field>
class VolumeSetting : public SettingsSliderElement {
public:
    VolumeSetting() : SettingsSliderElement(Field) {}
    void OnEnable() override {
        SettingsSliderElement::OnEnable();
        // Reloads on each enabling, so an edit that was not applied is dropped when the row is
        // shown again.
        ResetToCurrentlySavedOption();
    }
};
using GlobalVolumeSetting = VolumeSetting<&SettingsSaveData::masterVolume>;
using EffectsVolumeSetting = VolumeSetting<&SettingsSaveData::effectsVolume>;
using MusicVolumeSetting = VolumeSetting<&SettingsSaveData::musicVolume>;
using UiVolumeSetting = VolumeSetting<&SettingsSaveData::uiVolume>;

// The last three neither store nor apply anything, and so are on no page.

class InertSetting : public ChoiceSetting {
public:
    using ChoiceSetting::ChoiceSetting;
    // Init still calls this after loading, so it must stay empty to leave the record untouched.
    void ApplySelectedOption() override {}
};

class RefreshRateSetting : public InertSetting {
public:
    RefreshRateSetting()
        : InertSetting(
              {.field = &SettingsSaveData::refreshRateIndex,
               .options = {"30hz", "60hz", "75hz", "90hz", "120hz", "144hz", "165hz", "240hz", "360hz", "Unlimited"},
               .raw = true}) {}
    /// Nothing saved shows as the last choice.
    void LoadSavedOption() override {
        // SavedIndex can be negative only through the field's default, since a negative saved
        // value is already replaced there. With ten options the row then shows index 9.
        selectedOptionIndex = SavedIndex() < 0 ? GetSettingsOptionsAmount() - 1 : SavedIndex();
    }
};

class ResolutionSetting : public InertSetting {
public:
    std::vector<Vec2> resolutions;

    ResolutionSetting() : InertSetting({.field = &SettingsSaveData::resolutionIndex, .bars = false}) {}
    // The count comes from the resolutions, not from the option texts. Those stay empty, so the
    // base refresh returns early and never sets the text.
    int GetSettingsOptionsAmount() const override { return int(resolutions.size()); }
};

class ShadowsSetting : public InertSetting {
public:
    ShadowsSetting()
        : InertSetting({.field = &SettingsSaveData::shadowQuality,
                        .options = {"LOW", "MEDIUM", "HIGH"},
                        .raw = true,
                        .bars = false}) {}
    void OnEnable() override {
        // Loads first because the base's OnEnable refreshes the text from the index.
        LoadSavedOption();
        InertSetting::OnEnable();
    }
};

}  // namespace game
