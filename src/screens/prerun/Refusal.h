#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// Says no: the sound, and a flash of the group that lies over the refused button.
void PlayRefusal(CanvasGroup& flash);
/// The same, with the amount and its coin turning red for a moment.
void PlayCannotAfford(CanvasGroup& flash, Graphic& amount, Graphic& coin);

}  // namespace game
