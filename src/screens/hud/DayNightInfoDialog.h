/*
 * Holds the night and day banners, each with its own text, rect and fade group, and listens to the
 * day cycle only while it is enabled.
 */
#pragma once

#include "screens/hud/OverlayDialog.h"

namespace game {

/// The banners of dusk and dawn.
class DayNightInfoDialog : public OverlayDialog {
public:
    Text* nightStartInfoText = nullptr;
    RectTransform* nightRectTransform = nullptr;
    CanvasGroup* nightCanvasGroup = nullptr;
    Text* dayStartInfoText = nullptr;
    RectTransform* dayRectTransform = nullptr;
    CanvasGroup* dayCanvasGroup = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDusk() const;
    void OnDawn();
};

}  // namespace game
