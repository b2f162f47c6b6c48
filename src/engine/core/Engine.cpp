/*
 * Drives each frame as a fixed sequence of system stages, component callbacks and routine resumes,
 * and owns the systems that Use makes on demand. Scaled time feeds the physics steps, whose
 * unspent remainder carries over to the next frame. Doomed objects are destroyed, and scenes
 * advance, only after drawing.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Engine* Engine::current = nullptr;
Time::State Time::state;

void System::RunAt(Stage stage, Callback work) {
    Engine::Current().stages[size_t(stage)].Subscribe(this, std::move(work));
}

Engine::Engine(EngineSetup engineSetup) : setup(std::move(engineSetup)) {
    if (current) throw std::logic_error("Only one engine can run at a time");
    current = this;
    Time::state = {};
    Random::stream = RandomStream(setup.seed);
    Log::Info("Starting with seed {}", setup.seed);
    Use<World>();
}

Engine::~Engine() {
    OnQuitting.Raise();
    OnFlushRequested.Raise();
    Use<World>().UnloadEverything();
    // Popped before it is destroyed, so that its destructor may still make another system, which
    // the loop then ends too. Emptying the slot afterwards lets the next engine make its own
    // instance.
    while (!systems.empty()) {
        Owned last = std::move(systems.back());
        systems.pop_back();
        last.system.reset();
        *last.slot = nullptr;
    }
    current = nullptr;
}

void Engine::Adopt(std::unique_ptr<System> system, System** slot) {
    *slot = system.get();
    systems.push_back({std::move(system), slot});
}

void Engine::Quit(int code) {
    quitRequested = true;
    exitCode = code;
}

void Engine::Frame(float realSeconds, const Callback& draw) {
    auto& world = Use<World>();
    auto& routines = Use<RoutineScheduler>();
    Time::State& time = Time::state;

    ++time.frameCount;
    time.unscaledDelta = realSeconds;
    time.unscaledNow += realSeconds;
    Run(Stage::Devices);
    Run(Stage::Interface);

    // After the input, so that a pause holds the world in the very frame of the press.
    time.delta = std::min(realSeconds, Time::kLongestFrame) * time.scale;
    time.now += time.delta;
    StepPhysics();

    world.RunFrame();
    routines.ResumeDue();
    Run(Stage::Tweens);
    Run(Stage::Navigation);
    Run(Stage::Animation);
    Run(Stage::Rigs);
    world.RunLateFrame();
    Run(Stage::Camera);
    Run(Stage::Particles);
    Run(Stage::Layout);
    if (draw) draw();

    routines.ResumeEndOfFrame();
    world.DestroyDoomed();
    Use<Scenes>().Advance();
}

void Engine::StepPhysics() {
    Time::State& time = Time::state;
    // Physics code reads the fixed step as its delta; the frame's own value is put back below.
    const float frameDelta = std::exchange(time.delta, Time::kPhysicsStep);
    time.stepDebt += frameDelta;
    // With a step of 0.02, a frame of 0.05 would run twice and leave a debt of 0.01.
    while (time.stepDebt >= Time::kPhysicsStep) {
        time.stepDebt -= Time::kPhysicsStep;
        Use<World>().RunPhysicsStep();
        Run(Stage::Physics);
    }
    time.delta = frameDelta;
}

}  // namespace engine
