#pragma once

namespace game {
class Game;
class PlayerBehaviour;
}  // namespace game

namespace game::content {

/// Builds the character and its look point under the game's object, and adds its effects to the game's pool.
/// The day-night cycle finds the character's own light as "Highlight", and the ring under it as "HighlightRing".
PlayerBehaviour& AddPlayer(Game& game);

}  // namespace game::content
