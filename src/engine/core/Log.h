#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Main thread only. An error is a fault: the tests and the play-tester fail on one they did not expect.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view message);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);
};

}  // namespace engine
