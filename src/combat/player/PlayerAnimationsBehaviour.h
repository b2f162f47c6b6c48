#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The layer of the character's animator that holds the gun.
inline constexpr int kPlayerUpperBodyLayer = 1;

/// Tells the character's animator of shots, reloads and death.
class PlayerAnimationsBehaviour : public Component {
public:
    Animator* animator = nullptr;

    void OnCreate() override;
};

}  // namespace game
