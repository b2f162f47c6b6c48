#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// A button that fills while it is held and drains when it is let go, in real time.
class ProgressButtonInfo : public Component {
public:
    CanvasGroup* glowProgressCanvasGroup = nullptr;
    Image* progressImage = nullptr;
    CanvasGroup* cannotAffordImageCanvasGroup = nullptr;
    RectTransform* cannotAffordRectTransform = nullptr;
    GameObject* completeParticles = nullptr;
    float Progress = 0;
    Event<> OnProgressFilled;

    void SetActionButtonHeld(bool held) { actionButtonHeld = held; }
    void Reset();
    void CannotAffordClicked() const;

    void OnFrame() override;

private:
    bool actionButtonHeld = false;
};

}  // namespace game
