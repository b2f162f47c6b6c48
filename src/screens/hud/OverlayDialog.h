#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

/// A dialog that lies over the run and that the cancel action never closes.
class OverlayDialog : public Dialog {
public:
    void OnCancel() override {}
};

class CombatInfoDialog : public OverlayDialog {};

}  // namespace game
