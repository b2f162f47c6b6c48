/*
 * Starts hidden, but measures from OnInit on without end, refreshing the number five times a
 * second from the latest frame alone.
 */
#include "screens/options/FpsDialog.h"

#include "engine/ui/Ui.h"

namespace game {
namespace {
constexpr float kRefreshSeconds = 0.2F;
constexpr float kHighestShown = 999;
}  // namespace

void FpsDialog::SetVisible(bool visible) const { canvasGroup->alpha = visible ? 1 : 0; }

void FpsDialog::OnInit() {
    SetVisible(false);
    StartRoutine(Measure());
}

Routine FpsDialog::Measure() {
    while (true) {
        // The lower bound on the frame time avoids a division by zero and caps the result at 999;
        // a frame of 0.02 s gives 50.
        fpsText->SetNumber(RoundToInt(1 / std::max(Time::UnscaledDelta(), 1 / kHighestShown)));
        co_await RealSeconds(kRefreshSeconds);
    }
}

}  // namespace game
