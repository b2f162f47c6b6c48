/*
 * Reduces all bindings of an action to one value and raises events when that value changes. Input
 * calls Refresh around each device event, and SetHeldOnScreen calls it directly; pressed simply
 * means that the value is not zero.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

InputAction::InputAction(std::string actionName) : name(std::move(actionName)) {
    Use<Input>().actions.emplace_back(this);
}

InputAction& InputAction::Bind(Control control) {
    controls.push_back(control);
    return *this;
}

InputAction& InputAction::Bind(Control up, Control down, Control left, Control right) {
    crosses.push_back({up, down, left, right});
    return *this;
}

InputAction& InputAction::BindMousePosition() {
    followsMouse = true;
    return *this;
}

Control InputAction::BindingFor(Device device) const {
    const auto found = std::ranges::find(controls, device, DeviceOf);
    return found == controls.end() ? Control::Count : *found;
}

void InputAction::SetHeldOnScreen(bool held) {
    heldOnScreen = held;
    Refresh();
}

// A pressFrame of 0 stands for never pressed.
bool InputAction::Triggered() const { return pressFrame != 0 && pressFrame == Time::FrameCount(); }

Vec2 InputAction::ReadControls() const {
    const auto& input = Use<Input>();
    if (followsMouse && !input.GamepadConnected()) return input.MousePosition();
    Vec2 strongest{heldOnScreen ? 1 : 0, 0};
    const auto consider = [&strongest](Vec2 candidate) {
        // On a tie the earlier candidate stays: the on-screen hold, then single controls, then
        // crosses, in the order of binding.
        if (Length(candidate) > Length(strongest)) strongest = candidate;
    };
    for (const Control control : controls) consider(input.Value(control));
    for (const auto& [up, down, left, right] : crosses) {
        // Opposite buttons cancel out, and up with right gives about (0.71, 0.71), so a diagonal
        // is no stronger than a straight direction.
        consider(Normalized(Vec2{input.Value(right).x - input.Value(left).x, input.Value(up).x - input.Value(down).x}));
    }
    return strongest;
}

void InputAction::Refresh() {
    Vec2 now = ReadControls();
    // A button held while actionBlocks is 1 becomes spent and stays so after the count returns to
    // 0, until its controls read zero. Mouse-following actions are exempt.
    spent = !IsZero(now) && !followsMouse && (spent || Use<Input>().actionBlocks > 0);
    if (spent) now = {0, 0};
    if (now == value) return;
    value = now;
    const bool wasPressed = std::exchange(pressed, !IsZero(now));
    if (!pressed) {
        Canceled.Raise();
        return;
    }
    if (!wasPressed) {
        // Stored before Started is raised, so Triggered() is already true in its handlers.
        pressFrame = Time::FrameCount();
        Started.Raise();
    }
    Performed.Raise();
}

}  // namespace engine
