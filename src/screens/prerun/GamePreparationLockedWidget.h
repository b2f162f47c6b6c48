#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

class PadlockAnimation;

/// The padlock and price over the model of a locked character or gun.
class GamePreparationLockedWidget : public Component {
public:
    PadlockAnimation* padlockAnimation = nullptr;
    RectTransform* background = nullptr;
    CanvasGroup* backgroundCanvasGroup = nullptr;
    CanvasGroup* priceCanvasGroup = nullptr;
    Text* priceText = nullptr;

    /// Also calls off whatever is left of an unlock animation.
    void SetLocked(int price);
    /// Ends with the overlay hidden.
    void PlayUnlockAnimation();

private:
    void StopFading() const;
    void FadeOut() const;

    RoutineHandle fadeStep;
    RoutineHandle hideStep;
};

}  // namespace game
