#pragma once

namespace game {
class Game;
class PlayerBehaviour;
}  // namespace game

namespace game::content {

/// The sphere at the character's waist that the small trees' fade zones notice.
inline constexpr float kProbeRadius = 0.3F;
inline constexpr float kProbeHeight = 1;

/// Builds the character and its look point under the game's object, and adds its effects to the game's pool.
/// The day-night cycle finds the character's own light as "Highlight", and the ring under it as "HighlightRing".
PlayerBehaviour& AddPlayer(Game& game);

}  // namespace game::content
