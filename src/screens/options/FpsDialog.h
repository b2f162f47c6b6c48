#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

/// The frame-rate counter. It must come before the video page, which shows it once it has hidden itself.
class FpsDialog : public Dialog {
public:
    Text* fpsText = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void SetVisible(bool visible) const;
    void OnInit() override;
    void OnCancel() override {}

private:
    Routine Measure();
};

}  // namespace game
