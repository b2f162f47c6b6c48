/*
 * Places one object each frame where the character should look, and other components read its
 * position: PlayerMovement turns towards it while strafing and RecoilHandler leads the aim rig to
 * it. The cases are tried in order: aiming by hand, the gun's own target, the node being
 * harvested, and last a resting point ahead. Where no case applies, or a needed camera or ground
 * hit is missing, the point stays where it was.
 */
#include "combat/player/PlayerLookPoint.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/input/InputManager.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerArmsRigBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {
constexpr float kRestingDistance = 2;
constexpr float kNearestMouseAim = 1.5F;
constexpr float kStickReach = 5;
constexpr float kStickResponsiveness = 5;
}  // namespace

void PlayerLookPoint::OnFrame() {
    const Game* game = Game::Current();
    if (!game || App::Paused() || !game->InGameplay) return;
    const PlayerBehaviour& player = *game->playerBehaviour;
    const GunBehaviour& gun = *player.gunBehaviour;
    const PlayerItem held = player.itemSwitcher->EquippedItem;
    const Camera* camera = game->CameraRigManager ? game->CameraRigManager->Camera : nullptr;
    const float muzzleHeight = gun.BulletSpawnTransform()->Position().y;

    // Dynamite fans out to this point's left and right, which must be the character's.
    gameObject->SetRotation(player.gameObject->Rotation());

    // Aiming by hand needs a gun target as well, so without one the button has no effect.
    const bool fighting = held == PlayerItem::Gun && gun.AutoTarget && gun.Target;
    const bool manual = fighting && InputManager::Instance->manualAimInputAction.IsPressed();
    manualAimObject->SetActive(manual);
    if (manual) {
        if (!camera) return;
        Use<Input>().GamepadConnected() ? AimWithStick(player) : AimWithMouse(player, *camera);
    } else if (fighting) {
        // The hand points here, and the barrel runs above the hand.
        const float barrelAboveHand = muzzleHeight - player.armsRig->rightHandTransform->Position().y;
        // With the muzzle at 1.5 and the hand at 1.3, the point goes 0.2 below the target, and the
        // barrel, 0.2 above the hand, is in line with the target itself.
        gameObject->SetPosition(gun.Target->CheshTransform()->Position() - kUp * barrelAboveHand);
    } else if (held == PlayerItem::HarvestTool && player.mineToolBehaviour->Target) {
        gameObject->SetPosition(player.mineToolBehaviour->Target->Position());
    } else if (camera) {
        gameObject->SetPosition(player.Position() + player.Forward() * kRestingDistance + kUp * muzzleHeight);
    }
}

void PlayerLookPoint::AimWithMouse(const PlayerBehaviour& player, const Camera& camera) const {
    // A drag carries the pointer beyond the window, and there it may point at the sky.
    const Vec2 pointer = glm::clamp(InputManager::Instance->aimInputAction.Value(), Vec2{0, 0}, Use<Screen>().size);
    const Ray ray = camera.ScreenPointToRay(pointer);
    // The mask leaves out everything but the ground, so an enemy or a tree under the pointer does
    // not stop the ray.
    const std::optional<RayHit> hit = Physics::Raycast(ray, kUnlimited, MaskOf(Constants::GROUND));
    if (!hit) return Log::Error("ground not found");
    Vec3 point = hit->point;
    // Close to the character a small move of the pointer would swing the aim far round. A point
    // 0.5 away is pushed out to 1.5 in the same direction.
    if (Distance(point, player.Position()) < kNearestMouseAim) {
        point = player.Position() + Direction(player.Position(), point) * kNearestMouseAim;
    }
    gameObject->SetPosition(point + groundHeightOffset);
}

void PlayerLookPoint::AimWithStick(const PlayerBehaviour& player) const {
    const Vec2 stick = InputManager::Instance->aimInputAction.Value();
    // The stick is read along the world's axes: pushed fully to the right, it puts the goal 5
    // units along +x. At rest the goal is above the character's own position.
    const Vec3 goal = player.Position() + Vec3{stick.x, 0, stick.y} * kStickReach + groundHeightOffset;
    // A frame of 0.02 seconds covers a tenth of the remaining way.
    gameObject->SetPosition(Lerp(Position(), goal, kStickResponsiveness * Time::Delta()));
}

}  // namespace game
