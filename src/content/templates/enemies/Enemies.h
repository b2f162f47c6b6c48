#pragma once

#include "app/Prelude.h"
#include "app/data/Enums.h"

namespace game {
class Game;
}

namespace game::content {

/// The object template of one kind.
void BuildEnemy(GameObject& root, EnemyKind kind);

/// Adds the enemy manager with its pool and the marks of the gun's target under `root`, and puts the enemies'
/// shots and effects into the run's pools. The pools and the character must be in place.
void AddEnemies(GameObject& root, Game& game);

/// The edge markers of the last few enemies, for the run's screen canvas.
void AddEnemyDirectionDialog(GameObject& canvas);

}  // namespace game::content
