#pragma once

#include <cstdint>

namespace engine {

/// The engine's clock. Game time is real time multiplied by the scale, and stands still at scale 0.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02F;
    static constexpr float kLongestFrame = 0.1F;

    /// Game seconds of this frame; kPhysicsStep inside a physics step.
    static float Delta() { return state.delta; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    static double Now() { return state.now; }
    static double UnscaledNow() { return state.unscaledNow; }
    static uint64_t FrameCount() { return state.frameCount; }
    /// How far game time has run past the last physics step, as a fraction of a step.
    static float StepFraction() { return state.stepDebt / kPhysicsStep; }
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct State {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        float stepDebt = 0;
        double now = 0;
        double unscaledNow = 0;
        uint64_t frameCount = 0;
    };
    static State state;
};

}  // namespace engine
