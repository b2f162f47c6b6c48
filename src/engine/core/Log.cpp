#include "engine/core/Log.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/RotatingFile.h"

namespace engine {
namespace {

struct LogFile : System {
    // After each frame that logged, so that a crash loses little and the file can be followed.
    LogFile() {
        RunAt(Stage::Layout, [this] { file.Flush(); });
    }

    RotatingFile file{Engine::Current().setup.dataFolder / "log.txt"};
};

}  // namespace

// The buffers hold a usual line on the stack.
void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer message;
    fmt::vformat_to(fmt::appender(message), format, arguments);
    Write(level, {message.data(), message.size()});
}

void Log::Write(LogLevel level, std::string_view message) {
    constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};
    if (!Engine::Exists()) {
        fmt::print(stderr, "{}\n", message);
        return;
    }
    RotatingFile& file = Use<LogFile>().file;
    fmt::memory_buffer line;
    fmt::format_to(fmt::appender(line), "{:9.3f} {}: {}", Time::UnscaledNow(), kLevelNames[size_t(level)], message);
    file.AppendLine({line.data(), line.size()});
    if (level == LogLevel::Error) file.Flush();
    if (const auto& listener = Engine::Current().setup.logListener) listener(level, message);
}

}  // namespace engine
