#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {

/// The places in a frame where systems do their work, in order. Engine::Frame shows what lies between them.
enum class Stage {
    Devices,
    Interface,
    Physics,  // once for each physics step, after the components' OnPhysicsStep
    Tweens,
    Navigation,
    Animation,
    Rigs,
    Camera,
    Particles,
    Layout,
    Count
};

/// State that lasts as long as one engine. Use<T>() makes it on first use.
class System : public Object {
protected:
    void RunAt(Stage stage, Callback work);
};

/// Everything that the outside world decides.
struct EngineSetup {
    uint64_t seed = 1;
    /// Preferences, the log and everything else that the game writes.
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// A language code with an optional region, as "de" or "zh-TW".
    std::string systemLanguage = "en";
    /// Hears every message, beside the log file.
    Function<void(LogLevel, std::string_view)> logListener;
};

/// One at a time; any number, one after another, in a process.
class Engine {
public:
    explicit Engine(EngineSetup engineSetup);
    ~Engine();
    static Engine& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    /// Runs one frame. `draw` is called once everything is in place, and may only read.
    void Frame(float realSeconds, const Callback& draw = {});

    /// Asks the main loop to end after this frame.
    void Quit(int code = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }

    const EngineSetup setup;
    int targetFrameRate = 60;
    /// True on going to the background, false on coming back.
    Event<bool> OnBackgroundChanged;
    /// Raised as the engine ends, while every object is still alive.
    Event<> OnQuitting;
    /// Raised after each of the two above: whatever is buffered must reach the disk now.
    Event<> OnFlushRequested;

    template <class T>
    friend T& Use();

private:
    friend class System;
    void Adopt(std::unique_ptr<System> system, System** slot);
    void Run(Stage stage) { stages[size_t(stage)].Raise(); }
    void StepPhysics();

    struct Owned {
        std::unique_ptr<System> system;
        System** slot;
    };
    static Engine* current;
    std::vector<Owned> systems;
    std::array<Event<>, size_t(Stage::Count)> stages;
    bool quitRequested = false;
    int exitCode = 0;
};

/// The running engine's one T. Systems end after every object, the last made first.
template <class T>
T& Use() {
    static System* instance = nullptr;
    if (!instance) Engine::current->Adopt(std::unique_ptr<System>(new T()), &instance);
    return *static_cast<T*>(instance);
}

}  // namespace engine
