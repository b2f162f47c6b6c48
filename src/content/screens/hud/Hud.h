#pragma once

#include "app/Prelude.h"

namespace game {
class WorldDialog;
}

// What lies over a run. Each builder takes the screen canvas, under the scene's UIManager, unless it says otherwise.
namespace game::content {

/// The world canvas with its pool of widgets and the reload ring. `parent` is no canvas.
WorldDialog& AddWorldDialog(GameObject& parent);
/// Node bars and icons, and shrine cards: what marks things in the world.
void AddWorldOverlays(GameObject& canvas);
/// The flash of a hit, the crosshair and the banners.
void AddRunOverlays(GameObject& canvas);
/// Hearts, counters, clock, ammunition and buttons. It starts closed.
void AddPlayerInfo(GameObject& canvas);
/// The crosshair. It also governs the system pointer, so every scene that can be clicked needs it.
void AddMouseCursor(GameObject& canvas);

}  // namespace game::content
