#pragma once

#include "app/Prelude.h"

namespace game {
class Game;
}  // namespace game

namespace game::content {

/// The run's world, under the controller's object: the map and its pieces, the sea, the day-night cycle with its
/// lights, the cameras and the loot. The player and the pools must be there already.
void AddIsland(Game& game);

// Its parts.
void AddDayAndNight(Game& game);
void AddRunCameras(Game& game);
/// The water, the beach and the surf round cells that reach `rings` steps from the parent.
void AddSea(GameObject& parent, int rings);

}  // namespace game::content
