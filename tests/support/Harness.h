#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/input/DeviceEvent.h"

namespace game {

/// What the save holds at boot.
enum class Profile {
    Fresh,    // no save at all
    Starter,  // the tutorial done and everything open, but no level or special skill
    Maxed     // every level and special skill too
};

struct HarnessOptions {
    uint64_t seed = 1;
    Profile profile = Profile::Starter;
    int character = 0;
    int gun = 0;
    Vec2 screenSize{1280, 720};
    std::string systemLanguage = "en";
    /// False gives a bare engine with an empty scene, for tests of the engine itself.
    bool bootGame = true;
    /// Empty means the game's own.
    std::filesystem::path assetFolder;
    /// Runs after the profile is written and before the game boots: the place to prepare preferences.
    Callback beforeBoot;
};

/// The real game without a window, on a simulated clock, in a temporary data folder.
class Harness {
public:
    static constexpr float kFrame = 1.F / 60;

    explicit Harness(HarnessOptions harnessOptions = {});
    ~Harness();
    /// Quits, and boots again on the same data folder.
    void Restart(const Callback& whileOff = {});

    // Time, in real seconds.
    void Step(float seconds = kFrame);
    void Run(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const Function<bool()>& condition, float longest = 30);

    // Devices. These three only queue their event for the next frame.
    void Push(const DeviceEvent& event);
    void Hold(Control button);
    void Release(Control button);
    void MoveStick(Control stick, Vec2 value);
    /// Holds for a frame and releases for a frame.
    void Press(Control button);
    void ConnectGamepad();
    /// Each takes a few frames. Positions are pixels from the bottom left.
    void Click(Vec2 position);
    void Tap(Vec2 position);
    /// At the middle of the interface rectangle on that object, whatever lies over it.
    void Click(const GameObject& control) { Click(ScreenPoint(control)); }
    void Tap(const GameObject& control) { Tap(ScreenPoint(control)); }
    static Vec2 ScreenPoint(const GameObject& control);

    // Short cuts through the game. Each throws when it does not arrive.
    void RunToMenu();
    /// To the pre-run screen's main page, with the curtain gone.
    void RunToPreRun();
    /// Starts the chapter and waits until the character can move.
    void StartRun(int chapter = 0);
    /// Starts the run if need be, and brings on dusk at once.
    void StartNight();

    /// The current scene's root.
    static GameObject& Root();
    static std::filesystem::path GameAssets();
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    /// Every logged error. A test that expects one must clear it: any left at the end fail the test.
    std::vector<std::string> errors;
    /// Every logged warning.
    std::vector<std::string> warnings;
    /// Called in each frame where the window would draw.
    Callback draw;
    /// Hears the errors that are left when a harness ends.
    static inline void (*reportError)(const std::string& message) = nullptr;

private:
    void StartEngine();
    void Require(const Function<bool()>& condition, const char* what);

    HarnessOptions options;
    std::filesystem::path dataFolder;
    std::optional<Engine> engine;
};

}  // namespace game
