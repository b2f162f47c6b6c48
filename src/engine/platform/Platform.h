#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

enum class PlatformKind { Linux, Windows, Android };

/// The bridge to the operating system: what it is, its calendar clock and its toast.
class Platform : public System {
public:
    Platform();

    PlatformKind kind = PlatformKind::Linux;
    bool networkReachable = true;
    /// The calendar time of the engine's start, in ticks of 100 nanoseconds since the year 1 began, UTC.
    int64_t startTicks;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    /// Follows the engine's real time.
    int64_t UtcTicks() const;

    /// Here the system's interface thread is the main thread, a frame later.
    void RunOnUiThread(Callback work) { posted.push_back(std::move(work)); }
    /// A desktop has no toast, so the text goes to the log.
    void ShowToast(const std::string& text);
    Event<const std::string&> OnToast;

private:
    std::vector<Callback> posted;
};

}  // namespace engine
