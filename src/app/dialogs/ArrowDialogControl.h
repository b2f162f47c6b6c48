#pragma once

#include "app/Prelude.h"

namespace game {

/// The three tails of a speech bubble, of which one is shown at a time.
class ArrowDialogControl : public Component {
public:
    GameObject* leftArrow = nullptr;
    GameObject* rightArrow = nullptr;
    GameObject* topArrow = nullptr;

    void ActiveLeftArrow() { ShowOnly(leftArrow); }
    void ActiveRightArrow() { ShowOnly(rightArrow); }
    void ActiveTopArrow() { ShowOnly(topArrow); }

    /// A bubble is given its arrow just before it first appears, and must not lose it again.
    void OnFirstFrame() override { ShowOnly(chosen); }

private:
    void ShowOnly(GameObject* arrow) {
        chosen = arrow;
        for (GameObject* each : {leftArrow, rightArrow, topArrow}) each->SetActive(each == arrow);
    }

    GameObject* chosen = nullptr;
};

}  // namespace game
