/*
 * Keeps the first InputManager as the shared instance and pauses the run when an input device is
 * lost. It listens only while enabled; a later duplicate destroys its own object.
 */
#include "app/input/InputManager.h"

#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "engine/input/Input.h"
#include "screens/pause/PauseDialog.h"

namespace game {

Ref<InputManager> InputManager::Instance;

void InputManager::OnCreate() {
    if (Instance) {
        Destroy(*gameObject);
    } else {
        Instance = this;
    }
}

void InputManager::OnEnable() {
    Use<Input>().OnDeviceDisconnected.Subscribe(this, &InputManager::OnDeviceDisconnected);
}

void InputManager::OnDisable() { Use<Input>().OnDeviceDisconnected.Unsubscribe(this); }

void InputManager::OnDeviceDisconnected(Device device) {
    if (device == Device::Gamepad) Log::Info("Gamepad disconnected");
    if (device == Device::Keyboard) Log::Info("Keyboard disconnected");
    if (device == Device::Mouse) Log::Info("Mouse disconnected");
    const Game* run = Game::Current();
    // InGameplay is false before StartGameplay and after the run has ended, so a lost device is
    // then only logged.
    if (!run || !run->InGameplay) return;
    // Over an options page the run is paused already, and a second menu would cover it.
    if (!run->IsPauseDialogOpened()) run->UIManager->OpenDialog<PauseDialog>();
    // Called even when a pause or options page is already open, so the game is paused in either
    // case.
    App::PauseGame();
}

}  // namespace game
