#pragma once

#include "app/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class PlayerBehaviour;

/// What the character looks and aims at. Others read its position.
class PlayerLookPoint : public Component {
public:
    /// Shown while the player aims by hand.
    GameObject* manualAimObject = nullptr;
    Vec3 groundHeightOffset{0, 1.4F, 0};

    void OnFrame() override;

private:
    void AimWithMouse(const PlayerBehaviour& player, const Camera& camera) const;
    void AimWithStick(const PlayerBehaviour& player) const;
};

}  // namespace game
