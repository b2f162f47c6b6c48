#pragma once

#include "support/Harness.h"

namespace game::playtest {

/// Sends random input from every device for that many seconds, and starts the game again whenever it is quit.
void RunMonkey(Harness& game, uint64_t seed, int seconds);

}  // namespace game::playtest
