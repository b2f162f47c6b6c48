#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/Function.h"

namespace engine {

/// What a routine is waiting for. Make one with the functions below and co_await it.
struct Wait {
    enum class Kind : uint8_t { GameTime, RealTime, NextFrame, EndOfFrame, Condition };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    Function<bool()> condition = {};
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// First tested at the next routine stage, never inside the call.
inline Wait Until(Function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// The return type of a coroutine for Component::StartRoutine. Take parameters by value, and do not
/// make one from a capturing lambda: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames are recycled, so a steady game starts routines without allocating.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame made) : frame(made) {}
    Frame frame;
};

/// Empty by default. Stopping an empty or finished routine does nothing; a routine may stop itself.
class RoutineHandle {
public:
    bool Running() const;
    void Stop();
    explicit operator bool() const { return id != 0; }

private:
    friend class RoutineScheduler;
    uint64_t id = 0;
};

}  // namespace engine
