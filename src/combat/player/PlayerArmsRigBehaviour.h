#pragma once

#include "app/Prelude.h"

namespace engine {
class AimRig;
class Animator;
struct AimConstraint;
}  // namespace engine

namespace game {

class PlayerBehaviour;

/// Raises the gun: fades the upper-body layer and the aim rig, and gives the left hand its place on each gun.
class PlayerArmsRigBehaviour : public Component {
public:
    /// What the left hand reaches for.
    GameObject* leftHandAimTarget = nullptr;
    GameObject* revolverLeftHandOrigin = nullptr;
    GameObject* shotgunLeftHandOrigin = nullptr;
    GameObject* gatlinGunLeftHandOrigin = nullptr;
    GameObject* pumpShotgunLeftHandOrigin = nullptr;
    GameObject* crossbowLeftHandOrigin = nullptr;
    GameObject* rifleLeftHandOrigin = nullptr;
    GameObject* rightHandTransform = nullptr;
    AimConstraint* shoulderConstraint = nullptr;
    AimConstraint* rightHandConstraint = nullptr;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnGameStarted();

    AimRig* aimRig = nullptr;
    PlayerBehaviour* playerBehaviour = nullptr;
    Animator* animator = nullptr;
};

}  // namespace game
