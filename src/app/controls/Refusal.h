#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

// How every screen and prompt says no. All of it runs in real time.

/// To red, and back to white.
void FlashRed(Graphic& graphic);
/// The badge that jumps out at a refused purchase and fades.
void ShowRefusal(RectTransform& badge, CanvasGroup& group, float endScale, float seconds);
/// The sound, and a flash of the group that lies over the refused button.
void PlayRefusal(CanvasGroup& flash);
/// The same, with the amount and its coin turning red for a moment.
void PlayCannotAffordAnimation(CanvasGroup& flash, Graphic& amount, Graphic& coin);

}  // namespace game
