#pragma once

#include "screens/hud/OverlayDialog.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// The crosshair over the gun's target. It also keeps the system pointer visible for whoever has a mouse in hand.
class MouseCursorDialog : public OverlayDialog {
public:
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
};

}  // namespace game
