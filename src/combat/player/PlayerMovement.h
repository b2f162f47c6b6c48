#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class PlayerBehaviour;

/// Walks the character: facing the way it goes, or facing the look point while the gun has a target.
class PlayerMovement : public Component {
public:
    enum class MovementMode { NotMoving, Straffle, Directional };

    /// (x, 0, y) of the on-screen joystick or, while that rests, of the movement action.
    static Vec3 ReadInput();
    Vec3 InputDirection() const { return ReadInput(); }
    /// Units a second.
    float ControllerMoveSpeed() const;
    void SetMovementMode(MovementMode mode);
    void FrostEnter();
    /// Leaves the frost in a moment, unless FrostEnter comes first.
    void TryExitFrost();

    GameObject* feetFrostLeft = nullptr;
    GameObject* feetFrostRight = nullptr;
    float FreezeZoneMultiplier = 1;
    bool InFrost = false;
    /// Smoothed; level, and at most 1 long.
    Vec3 CurrentMoveDirection = kZero;
    bool StandingUp = true;
    Event<> OnFrostEnter;
    Event<> OnFrostExit;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnGameStarted();
    void FrostExit();
    void SetFrost(bool inFrost);
    void MoveDirectional(Vec3 input, float speed);
    void MoveStrafing(Vec3 input, float speed);
    void Walk(Vec3 input, float speed, float responsiveness);
    void TurnTowards(Vec3 direction, float degreesPerSecond) const;

    CharacterController* characterController = nullptr;
    Animator* animator = nullptr;
    PlayerBehaviour* playerBehaviour = nullptr;
    MovementMode currentMovementMode = MovementMode::Directional;
    float frostExitTimer = 0;
    bool tryExitingFrost = false;
};

}  // namespace game
