#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class Device : uint8_t { Keyboard, Mouse, Gamepad, Touch };

/// Every button and stick that the game binds.
// clang-format off
enum class Control : uint8_t {
    KeyW, KeyA, KeyS, KeyD, KeyUp, KeyDown, KeyLeft, KeyRight,
    KeySpace, KeyEnter, KeyEscape, KeyTab, KeyP, KeyR, KeyF, KeyQ, KeyE,
    MouseLeft, MouseRight,
    PadSouth, PadEast, PadWest, PadNorth, PadStart, PadLeftShoulder, PadRightShoulder,
    PadLeftTrigger, PadRightTrigger, PadRightStickPress, PadUp, PadDown, PadLeft, PadRight,
    PadLeftStick, PadRightStick,
    Count
};
// clang-format on

constexpr Device DeviceOf(Control control) {
    if (control < Control::MouseLeft) return Device::Keyboard;
    return control < Control::PadSouth ? Device::Mouse : Device::Gamepad;
}

/// One thing that happened outside. Positions are pixels from the bottom left of the window.
struct DeviceEvent {
    enum class Kind : uint8_t {
        ButtonDown,  // control
        ButtonUp,    // control
        StickMoved,  // control, value (y up, each axis -1 to 1)
        MouseMoved,  // value
        TouchDown,   // finger, value
        TouchMoved,  // finger, value
        TouchUp,     // finger, value
        Connected,   // device
        Disconnected,
        Resized,  // value
        Background,
        Foreground,
        Quit
    };
    Kind kind = Kind::Quit;
    Control control = Control::Count;
    Vec2 value{0, 0};
    int finger = 0;
    Device device = Device::Keyboard;
};

}  // namespace engine
