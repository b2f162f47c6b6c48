/*
 * Shows a pickup's remaining lifetime, refreshed each physics step, and switches itself off once
 * the pickup is gone or inactive.
 */
#include "screens/worldwidgets/PickupTimerWidget.h"

#include "app/run/Helper.h"
#include "screens/hud/HudKit.h"
#include "world/loot/Pickup.h"

namespace game {

void PickupTimerWidget::Setup(Pickup* counted) {
    pickup = counted;
    canvasGroup->alpha = 1;
    // Writes the number at once, so a reused widget does not show its old one.
    OnPhysicsStep();
}

void PickupTimerWidget::OnPhysicsStep() {
    if (pickup && pickup->gameObject->ActiveInHierarchy()) {
        // A lifetime of -0.02 is shown as 0.
        text->Format("{}", Helper::RoundToDecimals(std::max(pickup->lifetimeLeft, 0.F), 1));
        return;
    }
    Deactivate();
    pickup = nullptr;
    canvasGroup->alpha = 0;
}

}  // namespace game
