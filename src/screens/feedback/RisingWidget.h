#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// Something small that pops up over an enemy, drifts upwards, fades and switches itself off.
class RisingWidget : public Component {
public:
    RectTransform* rectTransform = nullptr;
    RectTransform* content = nullptr;
    CanvasGroup* canvasGroup = nullptr;

protected:
    /// Activates the widget and starts it afresh. `life` is in game seconds.
    void Rise(float life);
};

}  // namespace game
