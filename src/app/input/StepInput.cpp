/*
 * Turns stick and menu key events into single steps for one handler. Listen ties its subscriptions
 * to the `listening` object, and Offer passes a push on only while navigatePerformed is false;
 * letting go clears that flag.
 */
#include "app/input/StepInput.h"

#include "app/input/InputManager.h"

namespace game {

namespace {
constexpr float kSmallestPush = 0.5F;
}

void StepInput::Listen(Source source, Handler onStep) {
    InputManager& input = *InputManager::Instance;
    // Replaces the previous owner, so listening again ends the earlier subscriptions just as Stop
    // does.
    const Object* owner = &listening.emplace();
    const auto release = [this] { navigatePerformed = false; };
    step = std::move(onStep);
    if (source == Source::MenuKeys) {
        navigatePerformed = false;
        input.menuLeftInputAction.Started.Subscribe(owner, [this] { Offer(-1); });
        input.menuRightInputAction.Started.Subscribe(owner, [this] { Offer(1); });
        input.menuLeftInputAction.Canceled.Subscribe(owner, release);
        input.menuRightInputAction.Canceled.Subscribe(owner, release);
        return;
    }
    InputAction& movement = input.movementInputAction;
    navigatePerformed = movement.IsPressed();  // that push belongs to the screen before
    movement.Performed.Subscribe(owner, [this, source, &movement] {
        // The sign of y is turned because down counts as +1: a stick at y = -0.8 offers 0.8 and
        // steps forward.
        Offer(source == Source::StickAcross ? movement.Value().x : -movement.Value().y);
    });
    movement.Canceled.Subscribe(owner, release);
}

void StepInput::Offer(float push) {
    // A push of exactly 0.5 is still too small. When the handler returns false the flag stays
    // clear, so the next event of the same push may try again.
    if (!navigatePerformed && std::abs(push) > kSmallestPush) navigatePerformed = step(push > 0 ? 1 : -1);
}

}  // namespace game
