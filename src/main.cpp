/*
 * Starts the game and runs its main loop. Main finds the save folder and opens the window, then
 * Play builds the engine, renderer and devices on top of it and repeats input, frame and wait
 * until the engine is asked to quit. The exit code is the engine's, or 1 if there was no folder or
 * window.
 */
#include <chrono>
#include <random>
#include <thread>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlDevices.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr Vec2 kWindowSize{1280, 720};
constexpr float kMinimisedFrameSeconds = 0.25F;

void PrintErrors(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) fmt::print(stderr, "emberwake: {}\n", message);
}

int Play(Window& window, const std::filesystem::path& dataFolder) {
    // Locals are destroyed in reverse order, so the devices and the renderer go before the engine,
    // and all of them before the window.
    Engine engine({.seed = std::random_device()(),
                   .dataFolder = dataFolder,
                   .assetFolder = ExecutableFolder() / "assets",
                   .systemLanguage = SystemLanguage(),
                   .logListener = PrintErrors});
    Renderer renderer(window);
    SdlDevices devices(window);
    game::content::StartGame();
    window.SetIcon(engine.setup.assetFolder / "icons" / "emblem.svg");
    window.Show();

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!engine.QuitRequested()) {
        devices.Poll();
        const Clock::time_point now = Clock::now();
        // The step is the time between the starts of two frames, so it includes the wait.
        engine.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), [&] {
            if (window.Minimised()) return;
            renderer.Draw();
            window.Present();
        });
        if (window.Minimised()) SdlDevices::Rest(kMinimisedFrameSeconds);
        // A late frame is not made up for by hurrying the next.
        due = std::max(due + std::chrono::nanoseconds(std::nano::den / engine.targetFrameRate), Clock::now());
        std::this_thread::sleep_until(due);
    }
    return engine.ExitCode();
}

}  // namespace

int main() {
    const std::filesystem::path dataFolder = PreferenceFolder("emberwake");
    // Describes the one failure that happens before Window::Open is called, which gets the string
    // for its own.
    std::string problem = "There is no folder to keep saves in; is HOME set?";
    const auto window = dataFolder.empty() ? nullptr : Window::Open("Emberwake", kWindowSize, problem);
    if (!window) {
        PrintErrors(LogLevel::Error, problem);
        return 1;
    }
    return Play(*window, dataFolder);
}
