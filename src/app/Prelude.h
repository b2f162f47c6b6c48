#pragma once

// The game speaks the engine's vocabulary without qualification.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace game {
using namespace engine;
}  // namespace game
