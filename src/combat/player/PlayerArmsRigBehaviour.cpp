/*
 * Poses the character's arms for the chosen gun. When the run starts, the selected weapon index
 * sets the constraints and the left hand's target once. After that, each frame eases the
 * upper-body layer and the aim rig towards weights that follow from being alive, armed or busy.
 */
#include "combat/player/PlayerArmsRigBehaviour.h"

#include "app/run/Game.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerAnimationsBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "engine/animation/AimRig.h"
#include "engine/animation/Animator.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareWeaponSelection.h"

namespace game {
namespace {
constexpr int kRevolver = 0;
constexpr int kGatling = 2;
constexpr float kAimWeight = 0.9F;
constexpr float kFadeRate = 20;  // the share of the way that a second would cover
}  // namespace

void PlayerArmsRigBehaviour::OnCreate() {
    aimRig = gameObject->GetInChildren<AimRig>();
    animator = gameObject->GetInChildren<Animator>();
    playerBehaviour = gameObject->Get<PlayerBehaviour>();
    Scene::Ready(this,
                 [this] { Game::Current()->OnGameStarted.Subscribe(this, &PlayerArmsRigBehaviour::OnGameStarted); });
}

void PlayerArmsRigBehaviour::OnGameStarted() {
    const int index = GamePrepareDialog::Find()->weaponSelection->SelectedWeaponIndex();
    animator->SetFloat("GunIndex", float(index));
    shoulderConstraint->weight = index == kRevolver ? 0.8F : index == kGatling ? 0.6F : 0.2F;
    if (index == kGatling) {
        // Too heavy to raise: the arm stays down at the hip.
        shoulderConstraint->offset = {45, -25, 0};
        shoulderConstraint->limits = {-90, -140};
        rightHandConstraint->offset = {0, 15, 0};
    }
    // The order must match the weapon indices of the selection page, where 0 is the revolver and 2
    // the gatling.
    const std::array origins{revolverLeftHandOrigin, shotgunLeftHandOrigin,     gatlinGunLeftHandOrigin,
                             rifleLeftHandOrigin,    pumpShotgunLeftHandOrigin, crossbowLeftHandOrigin};
    // The cast turns a negative index into a huge one, so this single test refuses both ends; the
    // hand target then keeps its pose.
    if (size_t(index) >= origins.size()) return;
    leftHandAimTarget->SetPose(origins[size_t(index)]->Position(), origins[size_t(index)]->Rotation());
}

void PlayerArmsRigBehaviour::OnFrame() {
    if (!Game::Current()) return;
    const bool alive = playerBehaviour->Alive();
    const bool busy = playerBehaviour->gunBehaviour->Reloading || playerBehaviour->itemSwitcher->IsEquipping();
    const bool armed = playerBehaviour->itemSwitcher->EquippedItem == PlayerItem::Gun;
    const float step = kFadeRate * Time::Delta();
    const float layerWeight = animator->GetLayerWeight(kPlayerUpperBodyLayer);
    // Reloading and switching keep the layer up but let the aim rig below fade out, so that the
    // clip and not the aiming moves the arms. At 60 frames a second the step is a third of what
    // remains.
    animator->SetLayerWeight(kPlayerUpperBodyLayer, Lerp(layerWeight, alive && (busy || armed) ? 1 : 0, step));
    aimRig->weight = Lerp(aimRig->weight, alive && armed && !busy ? kAimWeight : 0, step);
}

}  // namespace game
