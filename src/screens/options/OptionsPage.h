#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

class UIButton;

/// What the five options pages share: the back button and the release of the cancel action both lead back.
class OptionsPage : public Dialog {
public:
    UIButton* backButton = nullptr;

    virtual void OnBackClicked() { OnCancel(); }
    bool HoldsPause() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit OptionsPage(bool soundOnOpenAndClose = false) : sounds(soundOnOpenAndClose) {}

private:
    void CancelCanceled();

    const bool sounds;
    /// The press was meant for this page, not for a question or the page before it.
    bool cancelHeld = false;
};

}  // namespace game
