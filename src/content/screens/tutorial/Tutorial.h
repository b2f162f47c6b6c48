#pragma once

#include "app/Prelude.h"

namespace game::content {

/// The movement hint and the six pages, all closed. They belong over the HUD and under the skill tree.
void AddTutorialPages(GameObject& canvas);
/// The three signs that stand in the world, and the arrows that lead to them. They are drawn where they are added
/// to the screen canvas: over what marks things in the world, and under the HUD.
void AddTutorialSigns(GameObject& canvas);

}  // namespace game::content
