#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "support/Harness.h"

namespace game::playtest {

struct Options {
    HarnessOptions game;
    int chapter = 0;
    Device device = Device::Keyboard;
    bool idle = false;
    /// Above 0, random input for this long takes the bot's place.
    int monkeySeconds = 0;
    std::filesystem::path shots;
};

extern const char* const kUsage;

/// Nothing for a bad argument.
std::optional<Options> ParseOptions(std::span<char*> arguments);

}  // namespace game::playtest
