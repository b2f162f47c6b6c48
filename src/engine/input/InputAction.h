#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/DeviceEvent.h"

namespace engine {

/// A named intent and the controls that express it. It works from its construction to its destruction.
class InputAction : public Object {
public:
    explicit InputAction(std::string actionName);

    /// A button or a stick.
    InputAction& Bind(Control control);
    /// Four buttons that make a direction.
    InputAction& Bind(Control up, Control down, Control left, Control right);
    /// The value is the mouse position while no gamepad is connected.
    InputAction& BindMousePosition();
    /// The first single control of that device, for prompts; Control::Count when there is none.
    Control BindingFor(Device device) const;

    /// For on-screen buttons: holds the action down, or lets it go, at once.
    void SetHeldOnScreen(bool held);

    bool IsPressed() const { return pressed; }
    /// True in the frame in which it was pressed.
    bool Triggered() const;
    /// The strongest of its directions; (1, 0) for a held button.
    Vec2 Value() const { return value; }

    const std::string name;
    /// A press raises Started and then Performed; a change of direction raises Performed again.
    Event<> Started;
    Event<> Performed;
    Event<> Canceled;

private:
    friend class Input;
    void Refresh();
    Vec2 ReadControls() const;

    std::vector<Control> controls;
    std::vector<std::array<Control, 4>> crosses;
    bool followsMouse = false;
    bool heldOnScreen = false;
    bool pressed = false;
    /// Held through a block: it must be let go before it counts again.
    bool spent = false;
    uint64_t pressFrame = 0;
    Vec2 value{0, 0};
};

}  // namespace engine
