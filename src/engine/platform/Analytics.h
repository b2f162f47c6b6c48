#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

struct AnalyticsParameter {
    std::string_view name;
    std::string_view value;
};
using AnalyticsParameters = std::span<const AnalyticsParameter>;

class JsonLinesFile;

/// The app-analytics back-end. Nothing leaves the machine: it appends to app-analytics.jsonl in the data folder.
class AppAnalytics : public System {
public:
    using CheckResult = Function<void(bool available, std::string_view status)>;

    AppAnalytics();
    ~AppAnalytics() override;
    /// Checks on a worker thread that the back-end can work, and reports on the main thread at the next frame.
    void CheckDependencies(const Object* owner, CheckResult report);
    void LogEvent(std::string_view name, AnalyticsParameters parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);

private:
    struct Check;
    void DeliverCheck();

    std::unique_ptr<JsonLinesFile> file;
    std::unique_ptr<Check> check;
};

/// The game-analytics back-end: game-analytics.jsonl in the data folder.
class GameAnalytics : public System {
public:
    GameAnalytics();
    ~GameAnalytics() override;
    void Start();
    void StartPushNotifications();
    void CustomEvent(std::string_view name, AnalyticsParameters parameters = {});
    void CustomEvent(std::string_view name, std::string_view value);
    void ProgressionEvent(std::string_view status, std::string_view environment, std::string_view stage);
    void AdRevenueEvent(std::string_view adType, std::string_view network, std::string_view unit,
                        std::string_view revenue);
    void SetUserAttribute(std::string_view name, std::string_view value);

private:
    std::unique_ptr<JsonLinesFile> file;
};

}  // namespace engine
