#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

class UIButton;

/// The menu of a paused run. MenuOpenHandler opens and closes it on the keys.
class PauseDialog : public Dialog {
public:
    UIButton* resumeButton = nullptr;
    UIButton* optionsButton = nullptr;
    UIButton* giveUpButton = nullptr;

    /// The game stays paused while the skill tree or a tutorial page is open behind the menu.
    void ResumeClick();
    void OptionsClick();
    void GiveUpClicked();

    bool HoldsPause() const override { return true; }
    void OnInit() override;
    void OnCancel() override {}
};

/// A shell that the manager drives every frame, to no effect.
class PauseBaseDialog : public Dialog {
public:
    bool ProcessInactive() override { return true; }
    void OnCancel() override {}
};

}  // namespace game
