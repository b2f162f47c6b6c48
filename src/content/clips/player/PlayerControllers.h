#pragma once

namespace engine {
class AnimatorController;
}  // namespace engine

namespace game::content {

/// The played character: the whole body on layer 0, and the gun arms on layer 1.
const engine::AnimatorController& PlayerController();
/// A character on show.
const engine::AnimatorController& CharacterDisplayController();

}  // namespace game::content
