#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/RotatingFile.h"

namespace engine {
namespace {

struct LogFile : System {
    // Once a second, so that a crash loses little and the file can be followed.
    LogFile() {
        RunAt(Stage::Layout, [this] {
            const auto second = int64_t(Time::UnscaledNow());
            if (std::exchange(lastFlush, second) != second) file.Flush();
        });
    }

    int64_t lastFlush = 0;
    RotatingFile file{Engine::Current().setup.dataFolder / "log.txt"};
};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};
    if (!Engine::Exists()) {
        fmt::print(stderr, "{}\n", message);
        return;
    }
    RotatingFile& file = Use<LogFile>().file;
    file.AppendLine(fmt::format("{:9.3f} {}: {}", Time::UnscaledNow(), kLevelNames[size_t(level)], message));
    if (level == LogLevel::Error) file.Flush();
    if (const auto& listener = Engine::Current().setup.logListener) listener(level, message);
}

}  // namespace engine
