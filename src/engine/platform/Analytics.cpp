/*
 * Writes analytics records as lines of JSON to two files in the data folder, one for each service.
 * The public methods differ only in the kind, name and parameters they pass to JsonLinesFile,
 * which builds the line and appends it. AppAnalytics also tests on a worker thread whether the
 * folder can be written, and reports the answer at a Devices stage.
 */
#include "engine/platform/Analytics.h"

#include <unistd.h>

#include <future>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/RotatingFile.h"

namespace engine {

/// One JSON object to a line: the time, the kind of record, its name and its parameters in order.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string_view name) : file(Engine::Current().setup.dataFolder / name) {}

    void Write(std::string_view kind, std::string_view name, AnalyticsParameters parameters = {}) {
        line.clear();
        // The time is rounded to milliseconds, so 12.3456 is written as 12.346. The kind goes in
        // as it is, without escaping, so it must be plain text.
        fmt::format_to(std::back_inserter(line), R"({{"time":{:.3f},"{}":)", Time::UnscaledNow(), kind);
        Quote(name);
        line += R"(,"parameters":{)";
        for (const AnalyticsParameter& parameter : parameters) {
            // The address tells the first parameter from the rest, so a comma comes between them
            // but not before the first.
            if (&parameter != parameters.data()) line += ',';
            Quote(parameter.name);
            line += ':';
            Quote(parameter.value);
        }
        line += "}}";
        file.AppendLine(line);
    }
    void Write(std::string_view kind, std::string_view name, std::string_view value) {
        // The temporary array lives until the call returns, which is enough because Write copies
        // the text into the line.
        Write(kind, name, std::array{AnalyticsParameter{"value", value}});
    }

private:
    void Quote(std::string_view text) {
        const auto plain = [](char letter) {
            return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
        };
        // Plain printable ASCII is copied directly. Quotes, backslashes, control characters and
        // bytes beyond ASCII go through Json for escaping; such bytes fail the test whether char
        // is signed or not.
        if (std::ranges::all_of(text, plain)) {
            line.append("\"").append(text).append("\"");
        } else {
            line += Json{std::string(text)}.Dump();
        }
    }

    RotatingFile file;
    std::string line;
};

// One check under way. CheckDependencies fills the fields by position, so their order matters.
struct AppAnalytics::Check {
    Ref<const Object> owner;
    CheckResult report;
    std::future<bool> available;  // its destructor waits for the worker, so quitting early is safe
};

AppAnalytics::AppAnalytics() : file(std::make_unique<JsonLinesFile>("app-analytics.jsonl")) {
    RunAt(Stage::Devices, [this] { DeliverCheck(); });
}

// Defined here, where JsonLinesFile and Check are complete types that the unique_ptrs can delete.
AppAnalytics::~AppAnalytics() = default;

void AppAnalytics::CheckDependencies(const Object* owner, CheckResult report) {
    // The folder is copied into the lambda, so the worker does not touch the engine.
    const auto canWrite = [folder = Engine::Current().setup.dataFolder] { return access(folder.c_str(), W_OK) == 0; };
    // A call made before the last report is delivered replaces that check, and its report is not
    // made.
    check = std::make_unique<Check>(Check{owner, std::move(report), std::async(std::launch::async, canWrite)});
}

// It waits rather than polls, so that the report comes in the same frame of every run.
void AppAnalytics::DeliverCheck() {
    if (!check) return;
    // Taken out of the member first, so that a report may start another check without destroying
    // the one being delivered.
    const std::unique_ptr<Check> finished = std::move(check);
    const bool available = finished->available.get();
    if (finished->owner) finished->report(available, available ? "Available" : "the data folder cannot be written");
}

void AppAnalytics::LogEvent(std::string_view name, AnalyticsParameters parameters) {
    file->Write("event", name, parameters);
}

void AppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    file->Write("property", name, value);
}

GameAnalytics::GameAnalytics() : file(std::make_unique<JsonLinesFile>("game-analytics.jsonl")) {}

GameAnalytics::~GameAnalytics() = default;

void GameAnalytics::Start() { file->Write("start", "analytics"); }

void GameAnalytics::StartPushNotifications() { file->Write("start", "push notifications"); }

void GameAnalytics::CustomEvent(std::string_view name, AnalyticsParameters parameters) {
    file->Write("event", name, parameters);
}

void GameAnalytics::CustomEvent(std::string_view name, std::string_view value) { file->Write("event", name, value); }

// The status becomes the record's name, and the other two its parameters.
void GameAnalytics::ProgressionEvent(std::string_view status, std::string_view environment, std::string_view stage) {
    const AnalyticsParameter parameters[] = {{"environment", environment}, {"stage", stage}};
    file->Write("progression", status, parameters);
}

void GameAnalytics::AdRevenueEvent(std::string_view adType, std::string_view network, std::string_view unit,
                                   std::string_view revenue) {
    const AnalyticsParameter parameters[] = {{"network", network}, {"unit", unit}, {"revenue", revenue}};
    file->Write("revenue", adType, parameters);
}

void GameAnalytics::SetUserAttribute(std::string_view name, std::string_view value) {
    file->Write("property", name, value);
}

}  // namespace engine
