/*
 * Turns finger presses into a stick direction and a held input action. A press fixes the stick's
 * centre and then runs the drag code; a release puts everything back to rest.
 */
#include "engine/ui/TouchControls.h"

namespace engine {

void FloatingJoystick::OnEnable() {
    PointerHandler::OnEnable();
    OnPointerUp();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& pointer) {
    held = true;
    center = pointer.position;
    if (background) {
        background->gameObject->SetActive(true);
        background->gameObject->SetPosition({center, 0});
    }
    OnPointerDrag(pointer);
}

void FloatingJoystick::OnPointerDrag(const PointerEvent& pointer) {
    Vec2 deflection = (pointer.position - center) / radius;
    if (Length(deflection) > 1) deflection = Normalized(deflection);
    // The dead zone silences only the reported direction, while the handle still follows: 5.5
    // units at radius 110 give 0.05, read as rest.
    direction = Length(deflection) > deadZone ? deflection : Vec2{0, 0};
    if (handle) handle->SetAnchoredPosition(deflection * radius);
}

void FloatingJoystick::OnPointerUp() {
    held = false;
    direction = {0, 0};
    if (background) background->gameObject->SetActive(false);
}

void OnScreenButton::OnPointerDown(const PointerEvent& /*pointer*/) {
    held = true;
    if (action) action->SetHeldOnScreen(true);
}

void OnScreenButton::OnPointerUp() {
    // A release without a press leaves the action alone.
    if (std::exchange(held, false) && action) action->SetHeldOnScreen(false);
}

}  // namespace engine
