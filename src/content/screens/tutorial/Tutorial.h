#pragma once

#include "app/Prelude.h"

namespace game::content {

/// The movement hint and the six pages, all closed. They belong over the HUD and under the skill tree.
void AddTutorialPages(GameObject& canvas);
/// The three signs that stand in the world.
void AddTutorialSigns(GameObject& worldCanvas);

}  // namespace game::content
