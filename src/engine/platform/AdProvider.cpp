/*
 * Stands in for an advertisement service by queueing its notifications and raising them at the
 * Devices stage, never inside the call that caused them. OnPresent alone is raised at once, from
 * Show.
 */
#include "engine/platform/AdProvider.h"

#include "engine/platform/Platform.h"

namespace engine {

AdProvider::AdProvider() {
    RunAt(Stage::Devices, [this] {
        // The list is taken out first, so what a handler queues waits for the next pass and cannot
        // disturb this loop.
        for (const Callback& work : std::exchange(pending, {})) work();
    });
}

void AdProvider::Notify(Notification& notification, const std::string& unit) {
    pending.emplace_back([&notification, unit] { notification.Raise(unit); });
}

void AdProvider::Start(std::string_view sdkKey) {
    if (sdkKey.empty()) {
        Log::Warning("This build has no advertisement key, so it shows no advertisements");
        return;
    }
    pending.emplace_back([this] { OnInitialized.Raise(); });
}

void AdProvider::Load(const std::string& unit) {
    pending.emplace_back([this, unit] {
        const bool found = !unit.empty() && presenter && Use<Platform>().networkReachable;
        if (found && !IsReady(unit)) loaded.push_back(unit);
        (found ? OnLoaded : OnLoadFailed).Raise(unit);
    });
}

bool AdProvider::IsReady(const std::string& unit) const { return std::ranges::count(loaded, unit) > 0; }

void AdProvider::Show(const std::string& unit) {
    // The erase runs first, so asking uses up a loaded unit even when the display then fails.
    if (std::erase(loaded, unit) == 0 || !showing.empty() || !presenter) {
        Notify(OnDisplayFailed, unit);
        return;
    }
    // Set before OnPresent, so that a presenter may call Finish from within it.
    showing = unit;
    Notify(OnDisplayed, unit);
    OnPresent.Raise();
}

void AdProvider::Finish(bool watchedToTheEnd) {
    const std::string unit = std::exchange(showing, {});
    if (unit.empty()) return;
    if (watchedToTheEnd) Notify(OnRewarded, unit);
    Notify(OnHidden, unit);
}

}  // namespace engine
