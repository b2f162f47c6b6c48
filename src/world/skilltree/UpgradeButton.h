#pragma once

#include "app/controls/UIButton.h"

namespace game {

/// A button that is larger while it is selected.
class UpgradeButton : public UIButton {
public:
    void OnSelect() override {
        UIButton::OnSelect();
        ScaleTo(1.1F, 0.15F);
    }
    void OnDeselect() override {
        UIButton::OnDeselect();
        ScaleTo(1, 0.1F);
    }

private:
    void ScaleTo(float scale, float seconds) const {
        KillTweens(gameObject);
        TweenScale(*gameObject, scale, seconds).SetEase(Ease::InSine).InRealTime();
    }
};

}  // namespace game
