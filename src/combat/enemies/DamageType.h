#pragma once

namespace game {

/// The kind of a floating number over an enemy.
enum class DamageType { Default, Critical, Fire, Frost, Heal, Mystic, MysticExplosion };

}  // namespace game
