#pragma once

#include "screens/hud/OverlayDialog.h"

namespace game {

/// The crosshair over the gun's target. It also keeps the system pointer visible for whoever has a mouse in hand.
class MouseCursorDialog : public OverlayDialog {
public:
    /// From the middle of the crosshair to each arm.
    static constexpr float kArmDistance = 11;

    RectTransform* enemytargetingCursor = nullptr;
    Color damageColor;
    Image* up = nullptr;
    Image* down = nullptr;
    Image* left = nullptr;
    Image* right = nullptr;

    void AnimatePop();

    void OnInit() override;
    void OnLateFrame() override;

private:
    bool initialized = false;
    uint64_t popFrame = 0;
};

}  // namespace game
