#pragma once

#include "app/dialogs/Dialog.h"
#include "engine/ui/UiFwd.h"

namespace game {

class UIButton;

/// The title screen. It goes on to the game by itself a second after it appears.
class HomeDialog : public Dialog {
public:
    UIButton* playButton = nullptr;
    UIButton* optionsButton = nullptr;
    UIButton* quitButton = nullptr;
    /// Fills up while the screen waits to go on.
    Image* autoStartImage = nullptr;

    static void PlayClick();
    void OptionsClick();
    static void QuitClick();
    static void WishlistClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override {}

private:
    Routine Listen();
    Routine StartByItself() const;
};

}  // namespace game
