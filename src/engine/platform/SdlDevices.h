#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/DeviceEvent.h"

union SDL_Event;

namespace engine {

class Window;

/// Hands the real keyboard, mouse, gamepads and touch screen to the running engine's Input.
class SdlDevices {
public:
    explicit SdlDevices(const Window& shown);
    SdlDevices(const SdlDevices&) = delete;
    ~SdlDevices();

    /// Before each frame.
    void Poll();
    /// Sleeps until something happens, or for this long.
    static void Rest(float seconds);

private:
    void Translate(const SDL_Event& event);
    void MoveAxis(int axis, float value);
    void MoveMouse(int x, int y) const;

    const Window& window;
    Vec2 sticks[2] = {};
    bool triggers[2] = {};
};

/// Made if need be; empty when it cannot be.
std::filesystem::path PreferenceFolder(const std::string& gameName);
std::filesystem::path ExecutableFolder();
/// As "de" or "zh-TW".
std::string SystemLanguage();

}  // namespace engine
