#pragma once

#include "app/Prelude.h"

namespace game {

/// Opens and closes the pause menu and the skill tree on the run's keys, and pauses on going to the background.
class MenuOpenHandler : public Component {
public:
    void OnSkillsButtonStarted();
    void OnPauseButtonStarted();
    void OnCancelButtonStarted() { CancelClicked(); }
    /// The cancel action, and the skill tree's close button.
    void CancelClicked();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
