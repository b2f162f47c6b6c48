#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// Pixels read back from a window: RGBA, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Color At(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;
};

/// A resizable window with an OpenGL ES 3 context. One at a time; it needs no engine to open.
class Window {
public:
    enum class Mode { Visible, Offscreen };

    /// Null when there is no display or no OpenGL ES 3; `problem` then says so in words for the player.
    /// Offscreen needs no display.
    static std::unique_ptr<Window> Open(const std::string& title, Vec2 size, std::string& problem,
                                        Mode mode = Mode::Visible);
    ~Window();

    /// A window opens hidden, so that it first appears in the Screen's mode and not as a window that then jumps.
    void Show();
    /// From an SVG file. A faulty file leaves the system's icon.
    void SetIcon(const std::filesystem::path& file);

    /// In pixels. Whoever runs the frames keeps Screen::size equal to it.
    Vec2 Size() const;
    /// Pixels for each unit of the system's pointer coordinates: above 1 on a dense display.
    float PixelDensity() const;
    bool Minimised() const;
    /// Shows what was drawn, and follows the Screen's full-screen, vertical-sync and cursor settings.
    void Present();
    /// Waits until the driver has drawn all that it was given.
    void Finish() const;
    /// What was drawn since the last Present.
    Picture Capture() const;

private:
    Window() = default;
    void FollowScreen();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool fullScreen = false;
    bool verticalSync = false;
    bool cursorVisible = true;
};

}  // namespace engine
