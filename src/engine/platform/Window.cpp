/*
 * Opens the SDL window with its OpenGL ES context, presents frames and reads them back as
 * pictures. Open builds the window step by step and hands it over only when the context exists.
 * After that, Show and each Present compare the Screen's settings with the copies held here and
 * call SDL only for those that changed. Capture turns OpenGL's bottom-up rows into the top-down
 * order that Picture uses.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Screen.h"

namespace engine {
namespace {
constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr int kChannels = 4;
}  // namespace

Color Picture::At(int x, int y) const {
    // The caller keeps x and y inside the picture. In one 100 pixels wide, (3, 2) is pixel 203, at
    // byte 812.
    const uint8_t* pixel = &pixels[(size_t(y) * size_t(width) + size_t(x)) * kChannels];
    return {float(pixel[0]) / 255, float(pixel[1]) / 255, float(pixel[2]) / 255, float(pixel[3]) / 255};
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so freeing it leaves the vector alone. Saving only reads
    // them, which is why the const can be cast away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                              width * kChannels, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 size, std::string& problem, Mode mode) {
    // Override priority beats a driver named in the environment. It also sets the hint that the
    // check below uses to tell a wanted offscreen driver from a fallback.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = fmt::format("{} cannot find a display: {}", title, SDL_GetError());
        return nullptr;
    }
    // Made only once video has started, so that the destructor's quit matches it on every early
    // return below.
    std::unique_ptr<Window> opened(new Window);
    // Without a display SDL falls back on drawing to nowhere, and the game would run unseen.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        problem = fmt::format("{} cannot find a display", title);
        return nullptr;
    }
    // SDL reads these attributes while it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    opened->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window) opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) {
        problem = fmt::format("{} needs OpenGL ES 3.0, which this machine's graphics driver does not offer: {}", title,
                              SDL_GetError());
        return nullptr;
    }
    if (mode == Mode::Visible) SDL_SetWindowMinimumSize(opened->window, kLeastWidth, kLeastHeight);
    // Matches the initial `verticalSync`; FollowScreen acts only on a difference and would not
    // correct another start value.
    SDL_GL_SetSwapInterval(0);
    return opened;
}

Window::~Window() {
    // The context goes before its window, and both before the video system.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Show() {
    FollowScreen();
    SDL_ShowWindow(window);
}

void Window::SetIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 each way, so that a size can be divided by.
    return glm::max(size, 1);
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    return Size().x / float(std::max(width, 1));
}

bool Window::Minimised() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() {
    SDL_GL_SwapWindow(window);
    // A window can present before there is an engine, and then there is no Screen to follow.
    if (Engine::Exists()) FollowScreen();
}

void Window::FollowScreen() {
    const Screen& screen = Use<Screen>();
    // The exchange stores the wanted value and returns the former one, so SDL is called once for
    // each change.
    if (std::exchange(fullScreen, screen.fullScreen) != screen.fullScreen) {
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (std::exchange(verticalSync, screen.verticalSync) != screen.verticalSync) {
        SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
    }
    if (std::exchange(cursorVisible, screen.cursorVisible) != screen.cursorVisible) {
        SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void Window::Finish() const { glFinish(); }

Picture Window::Capture() const {
    const glm::ivec2 size = Size();
    // Four bytes a pixel keep each row a multiple of 4, so OpenGL's default pack alignment adds no
    // padding.
    const auto rowBytes = std::ptrdiff_t(size.x) * kChannels;
    Picture picture{size.x, size.y, std::vector<uint8_t>(size_t(rowBytes * size.y))};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](int y) { return picture.pixels.begin() + y * rowBytes; };
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Blending can leave any alpha in the frame, which would make a saved picture partly
    // transparent.
    for (size_t alpha = kChannels - 1; alpha < picture.pixels.size(); alpha += kChannels) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace engine
