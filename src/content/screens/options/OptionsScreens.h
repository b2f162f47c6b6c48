#pragma once

#include "app/Prelude.h"

namespace game::content {

/// The frame-rate counter and the five options pages, closed.
void AddOptionsScreens(GameObject& canvas);

}  // namespace game::content
