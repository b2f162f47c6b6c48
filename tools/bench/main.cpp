// Measures the real game in its worst night, and prints the figures as one JSON object.
#include <chrono>
#include <stdexcept>

#include "app/run/Game.h"
#include "bench/Meters.h"
#include "bench/WorstNight.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/core/Scenes.h"
#include "engine/navigation/NavFootprint.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/plan/FramePlan.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/PaintCanvases.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"

namespace game::bench {
namespace {

constexpr int kFrames = 1800;
constexpr int kDrawnFrames = 60;
// Leaves 90 frames of the fight and 3 drawn ones.
constexpr int kBriefShare = 20;        // --brief measures one frame in this many
constexpr int kShaderFrames = 4;       // drawn before the clock starts: the driver compiles its shaders in them
constexpr double kLongestDrawing = 3;  // seconds

/// All of drawing that comes before the driver.
class DrawPreparation {
public:
    void Run() {
        plan.Prepare();
        PaintCanvases(brush);
        // No renderer takes the uploads here, so they are dropped before they pile up from frame
        // to frame.
        brush.atlas.uploads.clear();
    }
    /// Without the few calls that fill the whole picture.
    DrawStats Stats() const {
        const DrawStats world = plan.Stats();
        // Each batch of the interface is one draw call, and three indices make a triangle.
        return {world.drawCalls + int(brush.batches.size()), world.triangles + int(brush.indices.size() / 3)};
    }

private:
    FramePlan plan;
    Brush brush;
};

/// Times GenerateMap, which runs directly after the pre-run screen opens.
struct MapTimer : Object {
    // The map generator exists only once its scene is loaded, so the timer waits for scene changes
    // and looks for it each time.
    MapTimer() { Use<Scenes>().OnActiveSceneChanged.Subscribe(this, &MapTimer::WatchScene); }
    void WatchScene() {
        auto* map = FindInScene<MapGenerator>();
        if (!map) return;
        auto* screen = FindInScene<GamePrepareDialog>(Search::IncludeInactive);
        screen->OnOpened.Subscribe(this, [this] { begun = ThreadMicros(); });
        // Stays 0 if the map is never created, which MeasureStart takes as a failure.
        map->OnMapCreated.Subscribe(this, [this] { micros = ThreadMicros() - begun; });
    }

    double begun = 0;
    double micros = 0;
};

struct NightFigures {
    Samples frame, drawPrepare, allocations, drawCalls, triangles, enemies, ragdolls;
};

NightFigures MeasureNight(Harness& harness, WorstNight& night, DrawPreparation& drawing, int frames) {
    NightFigures figures;
    double drawMicros = 0;
    // The callback refers to local variables and so has to be removed before this function
    // returns.
    harness.draw = [&] {
        const double begun = ThreadMicros();
        drawing.Run();
        drawMicros = ThreadMicros() - begun;
    };
    const int killsBefore = Game::Current()->enemyManager->EnemiesKilled;
    for (int frame = 0; frame < frames; ++frame) {
        const uint64_t allocationsBefore = AllocationCount();
        const double begun = ThreadMicros();
        night.Sustain();  // timed too: it spawns
        harness.Step();
        const double micros = ThreadMicros() - begun;
        // Allocations made while drawing are included here, whereas the frame time below leaves
        // drawing out.
        figures.allocations.Add(double(AllocationCount() - allocationsBefore));
        // Drawing runs inside the timed step and is taken off again: 5000 in total with 1200 of
        // drawing gives 3800.
        figures.frame.Add(micros - drawMicros);
        figures.drawPrepare.Add(drawMicros);
        figures.drawCalls.Add(drawing.Stats().drawCalls);
        figures.triangles.Add(drawing.Stats().triangles);
        figures.enemies.Add(night.Enemies());
        figures.ragdolls.Add(night.Ragdolls());
    }
    harness.draw = {};
    // Without a kill, or after the run has ended, the figures would describe a quieter scene than
    // the one asked for, so they are thrown away.
    if (!Game::Current()->InGameplay || Game::Current()->enemyManager->EnemiesKilled == killsBefore) {
        throw std::runtime_error("The fight did not go on");
    }
    return figures;
}

/// On each tile, takes an obstacle away and puts it back, so that every rescan has a change to apply.
Samples MeasureRescans() {
    Samples rescans;
    const MapGenerator& map = *Game::Current()->mapGenerator;
    for (const UnlockableChunk* tile : map.Tiles()) {
        auto* obstacle = tile->gameObject->GetInChildren<NavObstacle>();
        if (!obstacle || !obstacle->Enabled()) continue;
        // Off first and then on, so the tile ends as it began. Each tile with an active obstacle
        // gives two samples, and the switching itself is not timed.
        for (const bool present : {false, true}) {
            obstacle->SetEnabled(present);
            const double begun = ThreadMicros();
            map.LocalRescan(obstacle->Position(), MapGenerator::kRescanDiameter);
            rescans.Add(ThreadMicros() - begun);
        }
    }
    return rescans;
}

struct DriverFigures {
    double framesPerSecond;
    /// The sky and anti-aliasing.
    int wholePictureCalls;
};

/// Plays on with every frame drawn in full, against the wall clock.
DriverFigures MeasureDriver(Harness& harness, WorstNight& night, DrawPreparation& drawing, int frames) {
    using Clock = std::chrono::steady_clock;
    std::string problem;
    const auto window = Window::Open("Emberwake", WorstNight::Options().screenSize, problem, Window::Mode::Offscreen);
    if (!window) throw std::runtime_error(problem);
    Renderer renderer(*window);
    const auto playFrame = [&] {
        night.Sustain();
        harness.Step();
        renderer.Draw();
        window->Finish();
    };
    // These frames also advance the fight, but neither their time nor their number enters the
    // result.
    for (int frame = 0; frame < kShaderFrames; ++frame) playFrame();

    const Clock::time_point begun = Clock::now();
    int drawn = 0;
    double seconds = 0;
    // Ends at the number of frames or at the time limit, whichever comes first. The time is read
    // after a whole frame, so a slow one can overrun the limit; dividing by the real time keeps
    // the rate right, as 12 frames in 4 s give 3.
    for (; drawn < frames && seconds < kLongestDrawing; ++drawn) {
        playFrame();
        seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    }
    // Prepares the state that the renderer drew last, so that the difference in calls is just what
    // the renderer adds to it.
    drawing.Run();
    return {drawn / seconds, renderer.Stats().drawCalls - drawing.Stats().drawCalls};
}

void RequireNoErrors(const Harness& harness) {
    if (!harness.errors.empty()) throw std::runtime_error(harness.errors.front());
}

struct StartFigures {
    double startMicros, mapMicros;
};

/// For the first game of the process.
StartFigures MeasureStart(Harness& harness) {
    DrawPreparation drawing;
    MapTimer mapTimer;
    // Drawing is prepared during the start as well, so its cost is part of the start time.
    harness.draw = [&] { drawing.Run(); };
    harness.RunToPreRun();
    harness.draw = {};
    if (mapTimer.micros == 0) throw std::runtime_error("The map was not built behind the pre-run screen");
    // The processor time counts from the start of the process, so this must be measured before
    // anything else has used up time.
    return {ProcessMicros(), mapTimer.micros};
}

double MeasureHalfLoad(Harness& harness, int frames) {
    DrawPreparation drawing;
    // Takes over the harness as MeasureStart left it, with the first game at the pre-run screen.
    WorstNight night(harness, 0.5F);
    const NightFigures figures = MeasureNight(harness, night, drawing, frames);
    RequireNoErrors(harness);
    return figures.frame.Mean();
}

void Measure(int divisor) {
    // Optional so that emplace can end the first game before it builds the second; two harnesses
    // never exist side by side.
    std::optional<Harness> harness(WorstNight::Options());
    const StartFigures start = MeasureStart(*harness);
    const double halfMicros = MeasureHalfLoad(*harness, kFrames / divisor);

    harness.emplace(WorstNight::Options());
    DrawPreparation drawing;
    WorstNight night(*harness, 1);
    const NightFigures full = MeasureNight(*harness, night, drawing, kFrames / divisor);
    const Samples rescans = MeasureRescans();
    // Read before MeasureDriver opens a window, so that the memory of the software renderer stays
    // out of the peak.
    const double peakMegabytes = PeakResidentMegabytes();
    const DriverFigures driver = MeasureDriver(*harness, night, drawing, kDrawnFrames / divisor);
    RequireNoErrors(*harness);

    // The meters count in microseconds; names ending in _ms are divided by 1000.
    const std::pair<const char*, double> figures[] = {
        {"frame_mean_us", full.frame.Mean()},
        {"frame_p99_us", full.frame.Quantile(0.99)},
        {"frame_half_us", halfMicros},
        {"draw_prepare_us", full.drawPrepare.Mean()},
        {"map_build_ms", start.mapMicros / 1000},
        {"rescan_ms", rescans.Median() / 1000},
        {"start_ms", start.startMicros / 1000},
        {"allocations_median", full.allocations.Median()},
        {"allocations_mean", full.allocations.Mean()},
        {"draw_calls", full.drawCalls.Most() + driver.wholePictureCalls},
        {"triangles", full.triangles.Most()},
        {"peak_rss_mb", peakMegabytes},
        {"enemies_mean", full.enemies.Mean()},
        {"ragdolls_mean", full.ragdolls.Mean()},
        {"software_fps", driver.framesPerSecond},
    };
    char separator = '{';
    for (const auto& [key, value] : figures) {
        // The exchange yields the opening brace for the first figure and a comma for each later
        // one. Values are rounded to two decimals, so 12.3456 prints as 12.35.
        fmt::print("{}\"{}\":{}", std::exchange(separator, ','), key, std::round(value * 100) / 100);
    }
    fmt::print("}}\n");
}

}  // namespace
}  // namespace game::bench

int main(int count, char** arguments) {
    const bool brief = count == 2 && std::string_view(arguments[1]) == "--brief";
    if (count > 1 && !brief) {
        fmt::print(stderr, "usage: bench [--brief]\n  --brief  too few frames for good figures; shows that it runs\n");
        return 2;
    }
    // Has to be set before the window opens, because Mesa reads it when it chooses its driver.
    // Rendering in software keeps the graphics card out of the figures.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    try {
        game::bench::Measure(brief ? game::bench::kBriefShare : 1);
    } catch (const std::exception& error) {
        // Errors go to stderr, so that stdout carries nothing but the JSON. The exit code is 1 for
        // a failed measurement and 2 for wrong arguments.
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
    return 0;
}
