#pragma once

#include "app/Prelude.h"
#include "engine/input/InputAction.h"

namespace engine {
class FloatingJoystick;
}

namespace game {

/// The game's named actions and its on-screen joystick. It lasts for the whole process, and pauses a run
/// when a device is lost.
class InputManager : public Component {
public:
    static Ref<InputManager> Instance;

    InputAction pauseInputAction{"Pause"};
    InputAction reloadInputAction{"Reload"};
    InputAction attackInputAction{"Attack"};
    InputAction cancelInputAction{"Cancel"};
    InputAction manualAimInputAction{"ManualAim"};
    InputAction skillsInputAction{"Skills"};
    InputAction movementInputAction{"Movement"};
    /// The mouse position, or the right stick while a gamepad is connected.
    InputAction aimInputAction{"Aim"};
    InputAction submitInputAction{"Submit"};
    InputAction releaseResourceInputAction{"ReleaseResource"};
    InputAction menuLeftInputAction{"MenuLeft"};
    InputAction menuRightInputAction{"MenuRight"};
    FloatingJoystick* floatingJoystick = nullptr;
    bool hapticsEnabled = true;

    // The game does not vibrate; this is where it would.
    void SetVibration(int /*mode*/) {}
    void Vibrate(float /*lowFrequency*/, float /*highFrequency*/, float /*duration*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnDeviceDisconnected(Device device);
};

}  // namespace game
