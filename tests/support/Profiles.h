#pragma once

#include "support/Harness.h"

namespace game {

/// Stores the save and the equipped character and gun that the options ask for.
void WriteProfile(const HarnessOptions& options);

}  // namespace game
