/*
 * Turns queued device events into a current value for each control and lets the actions follow.
 * Push only collects; Process takes the whole batch at the Devices stage, applies one event at a
 * time and refreshes the actions after each.
 */
#include "engine/input/Input.h"

#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.2F;
constexpr float kFullTilt = 0.95F;

Vec2 PastDeadZone(Vec2 stick) {
    // Rescales the length so that it grows from 0 at the edge of the dead zone instead of jumping:
    // 0.2 gives 0, 0.575 gives 0.5, and 0.95 or more gives 1.
    return Normalized(stick) * Clamp01((Length(stick) - kDeadZone) / (kFullTilt - kDeadZone));
}

void SetBackground(bool background) {
    Engine::Current().OnBackgroundChanged.Raise(background);
    if (background) Engine::Current().OnFlushRequested.Raise();
}

}  // namespace

Input::Input() {
    RunAt(Stage::Devices, [this] { Process(); });
}

// Actions follow each event, so that a press and release within one frame still counts.
void Input::Process() {
    // Whatever a handler pushes during this run lands in queued and waits for the next one.
    events.swap(queued);
    queued.clear();
    std::erase_if(actions, [](const Ref<InputAction>& action) { return !action; });
    // Catches changes that come without an event, such as a new value of actionBlocks.
    RefreshActions();
    for (const DeviceEvent& event : events) {
        Apply(event);
        RefreshActions();
    }
}

void Input::RefreshActions() {
    // By index, because a handler may construct an action, which appends to this list.
    for (size_t i = 0; i != actions.size(); ++i) {
        if (InputAction* action = actions[i]) action->Refresh();
    }
}

void Input::Apply(const DeviceEvent& event) {
    using enum DeviceEvent::Kind;
    switch (event.kind) {
        case ButtonDown:
        case ButtonUp:
        case StickMoved: {
            const Vec2 value = event.kind == StickMoved ? PastDeadZone(event.value) : Vec2{event.kind == ButtonDown, 0};
            values.at(size_t(event.control)) = value;
            // A release, or a stick resting inside its dead zone, is no use of the device, so a
            // drifting stick does not change LastDevice.
            if (!IsZero(value)) NoteUse(DeviceOf(event.control));
            break;
        }
        case MouseMoved:
            mousePosition = event.value;
            NoteUse(Device::Mouse);
            break;
        case TouchDown: NoteUse(Device::Touch); break;
        case TouchMoved:
        case TouchUp: break;
        case Connected: gamepads += int(event.device == Device::Gamepad); break;
        case Disconnected:
            if (event.device == Device::Gamepad && gamepads > 0) --gamepads;
            // Done before the event is raised, so listeners already read zero for the controls of
            // that device.
            Release(event.device);
            OnDeviceDisconnected.Raise(event.device);
            break;
        case Resized: Use<Screen>().size = glm::max(event.value, Vec2{1, 1}); break;
        case Background: SetBackground(true); break;
        case Foreground: SetBackground(false); break;
        case Quit: Engine::Current().Quit(); break;
    }
}

void Input::NoteUse(Device device) {
    if (std::exchange(lastDevice, device) != device) OnLastDeviceChanged.Raise(device);
}

// A device that is gone sends no releases of its own.
void Input::Release(Device device) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (DeviceOf(Control(i)) == device) values[i] = {0, 0};
    }
}

}  // namespace engine
