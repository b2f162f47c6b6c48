#pragma once

namespace game::content {

/// Registers "skill/dynamite", "skill/axe", "skill/boomerang", "skill/arrow", "skill/bolt", "skill/fire_orb",
/// "skill/frost_orb", "skill/winged_gun" and "skill/wing". Those that fly point along +z.
void RegisterSkillMeshes();

}  // namespace game::content
