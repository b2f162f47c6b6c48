#pragma once

#include "screens/options/OptionsPage.h"

namespace game {

/// Leads to the other four pages. Reach it with ForwardDialog, so that it knows the way back.
class MainOptionsDialog : public OptionsPage {
public:
    UIButton* graphicsButton = nullptr;
    UIButton* audioButton = nullptr;
    UIButton* controlsButton = nullptr;
    UIButton* languageButton = nullptr;

    void GraphicsClick();
    void AudioClick();
    void ControlsClick();
    void LanguageClick();

    void OnCreate() override;
};

}  // namespace game
