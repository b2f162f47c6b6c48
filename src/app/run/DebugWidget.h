#pragma once

#include "app/Prelude.h"

namespace game {

class UIButton;

/// Shows and hides the run's HUD, but only while App::DebugEnabled.
class DebugWidget : public Component {
public:
    UIButton* toggleGameplayUi = nullptr;

    static void ToggleGameplayUI();
    void OnCreate() override;
};

}  // namespace game
