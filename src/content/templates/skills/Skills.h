#pragma once

namespace game {
class Game;
}

namespace game::content {

/// The templates "skill/<id>" of the eight special skills, and their meshes.
void RegisterSkills();

/// The skills' spawner, the dynamite's origin, and the pool members of both. The player and the pools must exist.
void AddSkills(Game& game);

}  // namespace game::content
