#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

/// A hint that fades away at the first movement. It does not pause the game.
class MovementTutorialDialog : public Dialog {
public:
    CanvasGroup* canvasGroup = nullptr;

    void OnOpen() override;
    void OnFrame() override;

private:
    bool inputDetected = false;
};

}  // namespace game
