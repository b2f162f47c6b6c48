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
    /// A first run is broken off while this tutorial step is being taught, by giving up or else by quitting.
    std::string leaveAt;
    bool givesUp = false;
    /// Lost hearts come back at once, for checks that must not depend on the balance.
    bool unhurt = false;
    /// Off, the bot leaves enemies caught far away where they are, so that the figures show them.
    bool walksToStragglers = true;
};

extern const char* const kUsage;

/// Nothing for a bad argument.
std::optional<Options> ParseOptions(std::span<char*> arguments);

}  // namespace game::playtest
