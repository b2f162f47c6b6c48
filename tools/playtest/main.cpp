/*
 * Plays the game once as the command line asks, prints one line of JSON with the outcome, and
 * lists faults and logged errors on stderr. The harness's draw hook hands the game first to Watch
 * and then, if pictures are wanted, to the Photographer, while the monkey or a Bot drives the run.
 * The exit code is 0 for a run without faults, even a lost one, 1 for a stall, a fault or an
 * exception, and 2 for bad arguments.
 */
#include <fmt/format.h>

#include "app/frame/App.h"
#include "app/saves/DataManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "playtest/Watch.h"

namespace game::playtest {
namespace {

constexpr uint64_t kFramesPerShot = 600;

/// Photographs the game every ten seconds.
class Photographer {
public:
    explicit Photographer(const Options& options) : folder(options.shots) {
        std::string problem;
        window = Window::Open("Emberwake", options.game.screenSize, problem, Window::Mode::Offscreen);
        if (!window) throw std::runtime_error(problem);
        renderer.emplace(*window);
        std::filesystem::create_directories(folder);
    }

    void Draw() {
        // Counts every call but renders only at each 600th, so the first picture, 0001.png, shows
        // frame 600.
        if (++frames % kFramesPerShot != 0) return;
        renderer->Draw();
        const auto file = folder / fmt::format("{:04}.png", frames / kFramesPerShot);
        if (!window->Capture().SavePng(file)) Log::Error("Cannot write {}", file.string());
    }

private:
    std::filesystem::path folder;
    // Declared before the renderer that is built on it, so that the renderer is destroyed first.
    std::unique_ptr<Window> window;
    std::optional<Renderer> renderer;
    uint64_t frames = 0;
};

int Playtest(const Options& options) {
    std::optional<Photographer> photographer;
    if (!options.shots.empty()) photographer.emplace(options);
    // The draw hook refers to the watch and the photographer, so both are declared before the
    // harness and outlive it.
    Watch watch;
    Harness game(options.game);
    game.draw = [&] {
        watch.Observe();
        if (photographer) photographer->Draw();
    };

    Result result = Result::Survived;
    // With leaveAt set, the condition of the second branch already plays the run that is broken
    // off. Only if that succeeds does the last branch let a new Bot play a full run on the same
    // harness. The monkey goes before both and leaves the result at Survived.
    if (options.monkeySeconds > 0) {
        RunMonkey(game, options.game.seed, options.monkeySeconds);
    } else if (!options.leaveAt.empty() && !Bot(game, options).PlayAndLeave()) {
        result = Result::Stall;
    } else {
        result = Bot(game, options).Play();
    }

    // From the store rather than from memory; every profile starts without coins.
    const auto save = DataManager::LoadRawData<GameSaveData>();
    std::vector<std::string> tutorials;
    for (const std::string& step : save.completedTutorials) tutorials.push_back('"' + step + '"');
    // Indexed by the value of the Result, so the order here has to match that enum.
    constexpr const char* kResults[] = {"win", "loss", "stall", "survived"};
    fmt::print(
        R"({{"result":"{}","nights":{},"longest_jam_s":{:.2f},"coins_paid":{},"tutorials_completed":[{}],"errors_logged":{},"state_hash":"{:016x}"}})"
        "\n",
        kResults[size_t(result)], watch.nights, watch.longestJam, save.collectedCoins, fmt::join(tutorials, ","),
        game.errors.size(), watch.stateHash);
    // Added after the line above has counted them. The set drops repeated messages, so stderr may
    // list fewer than errors_logged says.
    watch.faults.insert(game.errors.begin(), game.errors.end());
    for (const std::string& fault : watch.faults) fmt::print(stderr, "playtest: {}\n", fault);
    return result == Result::Stall || !watch.faults.empty() ? 1 : 0;
}

}  // namespace
}  // namespace game::playtest

int main(int argc, char** argv) {
    using namespace game::playtest;
    try {
        const auto options = ParseOptions({argv + 1, size_t(argc - 1)});
        if (options) return Playtest(*options);
        std::fputs(kUsage, stderr);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
}
