#pragma once

#include "engine/input/InputAction.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A stick that appears wherever a finger lands in its rectangle.
class FloatingJoystick : public PointerHandler {
public:
    FloatingJoystick() { touchOnly = true; }

    /// A child, shown under the finger; `handle` is its child. Both may be left out.
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    /// Canvas units of drag that give full deflection.
    float radius = 110;
    float deadZone = 0.1F;

    /// At most 1 long, y up; zero at rest.
    Vec2 Direction() const { return direction; }
    bool Held() const { return held; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp() override;
    void OnEnable() override;

private:
    Vec2 center{0, 0};
    Vec2 direction{0, 0};
    bool held = false;
};

/// Holds an input action down while it is pressed, and lets go when it is hidden.
class OnScreenButton : public PointerHandler {
public:
    explicit OnScreenButton(InputAction* fed = nullptr) : action(fed) {}

    Ref<InputAction> action;
    bool Held() const { return held; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp() override;

private:
    bool held = false;
};

}  // namespace engine
