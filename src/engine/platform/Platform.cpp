/*
 * Runs work posted for the interface thread at the Devices stage, and counts calendar time on from
 * a single clock reading at the start.
 */
#include "engine/platform/Platform.h"

#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
}

Platform::Platform()
    : startTicks((kSecondsBefore1970 + std::time(nullptr) - int64_t(Time::UnscaledNow())) * kTicksPerSecond) {
    RunAt(Stage::Devices, [this] {
        // The list is emptied first, so work that posts more work leaves it for the next run.
        for (const Callback& work : std::exchange(posted, {})) work();
    });
}

int64_t Platform::UtcTicks() const { return startTicks + int64_t(Time::UnscaledNow() * kTicksPerSecond); }

void Platform::ShowToast(const std::string& text) {
    Log::Info("Toast: {}", text);
    OnToast.Raise(text);
}

}  // namespace engine
