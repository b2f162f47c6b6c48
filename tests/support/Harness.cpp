/*
 * Runs the game frame by frame for tests and feeds it made-up input. The constructor makes a data
 * folder, starts the engine, writes the profile and then boots the game; each step relies on the
 * one before. Time advances only through Step, which the timed runs, the input gestures and the
 * waits all end up calling. The short cuts build on each other: StartNight may call StartRun,
 * which calls RunToPreRun, and each waits through Require.
 */
#include "support/Harness.h"

#include <cstdlib>
#include <stdexcept>

#include "app/frame/App.h"
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "content/Content.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlDevices.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"
#include "support/Profiles.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {

using enum DeviceEvent::Kind;

// In memory where the system offers it: every save is synced.
std::filesystem::path MakeTemporaryFolder() {
    for (const std::filesystem::path& parent :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        std::string pattern = parent / "emberwake-XXXXXX";
        // mkdtemp fills in the X's of `pattern` in place and returns null on failure, in which
        // case the next parent is tried.
        if (mkdtemp(pattern.data())) return pattern;
    }
    throw std::runtime_error("Cannot make a temporary folder");
}

}  // namespace

Harness::Harness(HarnessOptions harnessOptions)
    : options(std::move(harnessOptions)), dataFolder(MakeTemporaryFolder()) {
    if (options.assetFolder.empty()) options.assetFolder = GameAssets();
    StartEngine();
    // Needs the running engine for its asset folder and preferences, and must be done before the
    // game boots and reads them.
    if (options.bootGame) WriteProfile(options);
    if (options.beforeBoot) options.beforeBoot();
    if (options.bootGame) content::StartGame();
}

Harness::~Harness() {
    // The engine goes first, so that errors logged while it shuts down are still collected below
    // and nothing of it is running when the folder is removed.
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    for (const std::string& error : errors) {
        if (reportError) reportError(error);
    }
}

void Harness::StartEngine() {
    // Holds `this`, so the harness has to stay at the same address for as long as the engine
    // lives.
    const auto listen = [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    };
    engine.emplace(EngineSetup{options.seed, dataFolder, options.assetFolder, options.systemLanguage, listen});
    Use<Screen>().size = options.screenSize;
}

// Neither the profile nor `beforeBoot` is applied again, so the second boot finds what the first
// one left. No engine exists while `whileOff` runs. Logged errors and warnings carry over.
void Harness::Restart(const Callback& whileOff) {
    engine.reset();
    if (whileOff) whileOff();
    StartEngine();
    if (options.bootGame) content::StartGame();
}

void Harness::Step(float seconds) { engine->Frame(seconds, draw); }

void Harness::Run(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Step();
}

bool Harness::RunUntil(const Function<bool()>& condition, float longest) {
    // The condition is tested before the first frame and again after the last one: 30 seconds
    // allow 1800 frames. One that already holds costs no time.
    for (int frames = RoundToInt(longest / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void Harness::Push(const DeviceEvent& event) { Use<Input>().Push(event); }

void Harness::Hold(Control button) { Push({ButtonDown, button}); }

void Harness::Release(Control button) { Push({ButtonUp, button}); }

void Harness::MoveStick(Control stick, Vec2 value) { Push({StickMoved, stick, value}); }

// Queued events are seen by the next frame, so press and release each get their own; queued
// together, they would reach the game in the same frame.
void Harness::Press(Control button) {
    Hold(button);
    Step();
    Release(button);
    Step();
}

void Harness::ConnectGamepad() {
    Push({.kind = Connected, .device = Device::Gamepad});
    Step();
}

void Harness::Click(Vec2 position) {
    // The pointer arrives a frame before the button goes down.
    Push({.kind = MouseMoved, .value = position});
    Step();
    Press(Control::MouseLeft);
}

void Harness::Tap(Vec2 position) {
    Push({.kind = TouchDown, .value = position});
    Step();
    Push({.kind = TouchUp, .value = position});
    Step();
}

Vec2 Harness::ScreenPoint(const GameObject& control) { return Canvas::ScreenPointOf(control); }

std::filesystem::path Harness::GameAssets() { return ExecutableFolder() / "assets"; }

GameObject& Harness::Root() { return Use<Scenes>().Root(); }

void Harness::Require(const Function<bool()>& condition, const char* what) {
    if (RunUntil(condition)) return;
    // Quotes the first logged error, as it is often the cause of the wait running out.
    throw std::runtime_error(fmt::format("Never reached {}. {}", what, errors.empty() ? "" : errors.front()));
}

void Harness::RunToMenu() {
    Require([] { return Menu::Current() && !App::IsSwitchingScene(); }, "the menu");
}

void Harness::RunToPreRun() {
    Require([] { return Game::Current() && !App::IsSwitchingScene(); }, "the pre-run screen");
}

void Harness::StartRun(int chapter) {
    RunToPreRun();
    GamePrepareDialog& screen = *GamePrepareDialog::Find();
    screen.difficultySelection->OnTabSelected(chapter);
    screen.StartGame();
    const Game& run = *Game::Current();
    Require([&] { return !screen.Opened() && !run.playerBehaviour->playerMovement->StandingUp; }, "the run");
}

void Harness::StartNight() {
    if (!Game::Current() || !Game::Current()->InGameplay) StartRun();
    DayNightManager& cycle = *Game::Current()->dayNightManager;
    // Called during a night, this waits for the next day, and throws if none comes within 30
    // simulated seconds.
    Require([&] { return cycle.IsDay && cycle.DayIndex >= 0 && !cycle.DayNightTransitionInProgress; }, "a day");
    cycle.StartNight();
    Step();
}

}  // namespace game
