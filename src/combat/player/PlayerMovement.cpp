/*
 * Turns input into walking, facing and animation. Each frame first counts down a pending exit from
 * the frost, then picks the movement mode, reads the input and the speed, and hands both to the
 * directional or the strafing move. CurrentMoveDirection carries the smoothing from frame to
 * frame, and both moves share Walk and TurnTowards. Frost acts on walking through
 * FreezeZoneMultiplier, which ControllerMoveSpeed reads. Nothing walks until OnGameStarted has
 * fired and the character has stood up.
 */
#include "combat/player/PlayerMovement.h"

#include "app/frame/Async.h"
#include "app/input/InputManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "combat/player/PlayerLookPoint.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/TouchControls.h"

namespace game {
namespace {
constexpr float kStandUpSeconds = 1.75F;  // real time
constexpr float kFrostSpeedFactor = 0.6F;
constexpr float kFrostExitDelay = 0.1F;
constexpr float kTurnSpeed = 800;  // degrees a second
constexpr float kStrafeTurnSpeed = 1200;
constexpr float kResponsiveness = 20;  // the share of the way to the input that a second would cover
constexpr float kStrafeResponsiveness = 15;
}  // namespace

Vec3 PlayerMovement::ReadInput() {
    const InputManager& input = *InputManager::Instance;
    Vec2 direction = input.floatingJoystick ? input.floatingJoystick->Direction() : Vec2{0, 0};
    if (IsZero(direction)) direction = input.movementInputAction.Value();
    return {direction.x, 0, direction.y};
}

float PlayerMovement::ControllerMoveSpeed() const {
    const bool armed = playerBehaviour->itemSwitcher->EquippedItem == PlayerItem::Gun;
    const float gunPenalty = armed ? Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Gun_MoveSpeedPenalty) : 0;
    // The added 1 makes a carry penalty of 1 neutral. The gun's penalty comes off after the frost
    // factor and is not scaled by it: a move speed of 5, a carry penalty of 1.2, frost at 0.6 and
    // a gun penalty of 0.5 give 4.8 * 0.6 - 0.5 = 2.38.
    return (PlayerBehaviour::MoveSpeed() + 1 - playerBehaviour->ResourceCarryPenalty()) * FreezeZoneMultiplier -
           gunPenalty;
}

void PlayerMovement::SetMovementMode(MovementMode mode) {
    if (mode == currentMovementMode) return;
    currentMovementMode = mode;
    animator->SetBool("Straffle", mode == MovementMode::Straffle);
}

void PlayerMovement::OnCreate() {
    characterController = gameObject->Get<CharacterController>();
    animator = gameObject->GetInChildren<Animator>();
    playerBehaviour = gameObject->Get<PlayerBehaviour>();
}

void PlayerMovement::OnEnable() {
    Scene::Ready(this, [this] { Game::Current()->OnGameStarted.Subscribe(this, &PlayerMovement::OnGameStarted); });
}

void PlayerMovement::OnDisable() {
    // OnEnable subscribes each time, so without this a component switched off and on again would
    // be subscribed twice. The game may be gone already by now.
    if (Game* game = Game::Current()) game->OnGameStarted.Unsubscribe(this);
}

void PlayerMovement::OnGameStarted() {
    Async::Delay(this, kStandUpSeconds, [this] { StandingUp = false; });
}

void PlayerMovement::OnFrame() {
    if (!Game::Current()) return;
    // The flag stays set after the frost is left. FrostExit then returns at once each frame, until
    // FrostEnter clears the flag.
    if (tryExitingFrost) {
        frostExitTimer -= Time::Delta();
        if (frostExitTimer <= 0) FrostExit();
    }
    // Standing up outranks a gun target. In NotMoving neither move runs, so the character does not
    // walk or turn, though the animator still gets the speed and whether there is input.
    SetMovementMode(StandingUp                              ? MovementMode::NotMoving
                    : playerBehaviour->gunBehaviour->Target ? MovementMode::Straffle
                                                            : MovementMode::Directional);
    const Vec3 input = ReadInput();
    const float speed = ControllerMoveSpeed();
    animator->SetFloat("Speed", speed);
    animator->SetBool("Moving", !IsZero(input));
    if (currentMovementMode == MovementMode::Directional) MoveDirectional(input, speed);
    if (currentMovementMode == MovementMode::Straffle) MoveStrafing(input, speed);
}

void PlayerMovement::MoveDirectional(Vec3 input, float speed) {
    TurnTowards(input, kTurnSpeed);
    Walk(input, speed, kResponsiveness);
    animator->SetFloat("Vertical", Length(CurrentMoveDirection) * speed);
}

void PlayerMovement::MoveStrafing(Vec3 input, float speed) {
    const Vec3 towardsLookPoint = playerBehaviour->lookPoint->Position() - Position();
    Walk(input, speed, kStrafeResponsiveness);
    TurnTowards(towardsLookPoint, kStrafeTurnSpeed);
    // Taken after the turn, so that the blend fits the new facing. Walking straight away from the
    // look point, once fully turned to it, gives a Vertical near -1 and a Horizontal near 0.
    const Vec3 local = gameObject->InverseTransformDirection(CurrentMoveDirection);
    animator->SetFloat("Horizontal", local.x);
    animator->SetFloat("Vertical", local.z);
}

void PlayerMovement::Walk(Vec3 input, float speed, float responsiveness) {
    // Normalizing makes a half-tilted stick walk as fast as a full one, and a diagonal no faster
    // than a straight line. At a responsiveness of 20, a frame of 0.02 seconds covers 0.4 of the
    // remaining change.
    CurrentMoveDirection = Lerp(CurrentMoveDirection, Normalized(input), responsiveness * Time::Delta());
    if (!playerBehaviour->Alive() || IsZero(CurrentMoveDirection)) CurrentMoveDirection = kZero;
    characterController->SimpleMove(CurrentMoveDirection * speed);
}

void PlayerMovement::TurnTowards(Vec3 direction, float degreesPerSecond) const {
    // A direction without a level part has no yaw, so the character keeps its facing when the
    // input is released.
    if (IsZero(Flat(direction)) || !playerBehaviour->Alive()) return;
    gameObject->SetRotation(
        RotateTowards(gameObject->Rotation(), Yaw(YawOf(direction)), degreesPerSecond * Time::Delta()));
}

void PlayerMovement::FrostEnter() {
    // The pending exit is cancelled before the test of InFrost. Stepping from one frost area into
    // the next within kFrostExitDelay therefore keeps the frost on, without a second sound or
    // event.
    tryExitingFrost = false;
    frostExitTimer = kFrostExitDelay;
    if (InFrost) return;
    SetFrost(true);
    Sounds().playerFrostAreaEnter.Play2D();
    OnFrostEnter.Raise();
}

void PlayerMovement::TryExitFrost() {
    // A repeated call starts the delay afresh.
    frostExitTimer = kFrostExitDelay;
    tryExitingFrost = true;
}

void PlayerMovement::FrostExit() {
    if (!InFrost) return;
    SetFrost(false);
    OnFrostExit.Raise();
}

void PlayerMovement::SetFrost(bool inFrost) {
    InFrost = inFrost;
    FreezeZoneMultiplier = inFrost ? kFrostSpeedFactor : 1;
    feetFrostLeft->SetActive(inFrost);
    feetFrostRight->SetActive(inFrost);
}

}  // namespace game
