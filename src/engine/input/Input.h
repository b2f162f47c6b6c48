#pragma once

#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputAction.h"

namespace engine {

/// The state of the devices, kept from their events, and the actions that follow it.
class Input : public System {
public:
    Input();

    /// Takes effect at the start of the next frame.
    void Push(const DeviceEvent& event) { queued.push_back(event); }
    /// This frame's events, in order.
    std::span<const DeviceEvent> Events() const { return events; }

    bool IsDown(Control button) const { return Value(button).x != 0; }
    /// A stick's position past its dead zone; (1, 0) for a held button.
    Vec2 Value(Control control) const { return values[size_t(control)]; }
    Vec2 MousePosition() const { return mousePosition; }
    bool GamepadConnected() const { return gamepads > 0; }
    /// The device that the player last used; prompts follow it.
    Device LastDevice() const { return lastDevice; }

    /// While above 0, every action reads as released. For something modal that lies outside the game's screens.
    int actionBlocks = 0;

    Event<Device> OnLastDeviceChanged;
    Event<Device> OnDeviceDisconnected;

private:
    friend class InputAction;
    void Process();
    void Apply(const DeviceEvent& event);
    void NoteUse(Device device);
    void Release(Device device);
    void RefreshActions();

    std::vector<DeviceEvent> queued;
    std::vector<DeviceEvent> events;
    std::vector<Ref<InputAction>> actions;
    std::array<Vec2, size_t(Control::Count)> values{};
    Vec2 mousePosition{0, 0};
    int gamepads = 0;
    Device lastDevice = Device::Keyboard;
};

}  // namespace engine
