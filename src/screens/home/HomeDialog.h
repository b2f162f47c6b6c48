#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

class UIButton;

/// The title screen. It goes on to the game by itself a second after it appears.
class HomeDialog : public Dialog {
public:
    UIButton* playButton = nullptr;
    UIButton* optionsButton = nullptr;
    UIButton* quitButton = nullptr;

    static void PlayClick();
    void OptionsClick();
    static void QuitClick();
    static void WishlistClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override {}

private:
    Routine Listen();
    static Routine StartByItself();
};

}  // namespace game
