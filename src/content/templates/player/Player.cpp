/*
 * Assembles the playable character from components and child objects. AddPlayer adds the
 * behaviours to one object and stores them in PlayerBehaviour, then AddBody adds the humanoid with
 * its tools and gun, and AddArmsRig ties the chest and arms to aim targets. The order matters:
 * AddBody writes through player.playerMovement, and the game's pool must exist before the effects
 * are added. The finished player is stored in the game for others to use.
 */
#include "content/templates/player/Player.h"

#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/FootstepSwapper.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerAnimationsBehaviour.h"
#include "combat/player/PlayerArmsRigBehaviour.h"
#include "combat/player/PlayerAudio.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "combat/player/PlayerLookPoint.h"
#include "combat/player/PlayerMovement.h"
#include "combat/player/RecoilHandler.h"
#include "content/clips/player/PlayerClips.h"
#include "content/clips/player/PlayerControllers.h"
#include "content/effects/player/PlayerEffects.h"
#include "content/models/MeshKit.h"
#include "content/models/characters/CharacterProps.h"
#include "content/models/humanoid/HumanoidModel.h"
#include "engine/animation/AimRig.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

namespace game::content {
namespace {
constexpr float kStartYaw = 200;  // nearly facing the camera; the campfire decides the place
// In the character's space: 1.15 up and 2 ahead. The aim targets and the look point start here,
// and the gun takes its height from it.
constexpr Vec3 kRestingAim{0, 1.15F, 2};

GameObject& AddPoint(GameObject& parent, std::string name, Vec3 place) {
    GameObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(place);
    return point;
}

// Takes a reference and returns a pointer, so that a part can be built, hidden and stored in a
// field in one expression.
GameObject* Hidden(GameObject& object) {
    object.SetActive(false);
    return &object;
}

HarvestToolBehaviour& AddHarvestTool(const Skeleton& skeleton) {
    GameObject& holder = skeleton.AddGrip(kRightSide, "ToolHolder");
    // The behaviour sits on the holder, which stays active. On the tool model it would be switched
    // off along with it.
    auto& tool = holder.Add<HarvestToolBehaviour>();
    tool.toolModel = Hidden(holder.AddChild("Tool"));
    tool.toolModel->SetLocalRotation(player_clips::ToolTilt());
    tool.axe = AddModel(*tool.toolModel, AxeMesh()).gameObject;
    // Only the pickaxe is hidden on its own, so switching the tool model on shows the axe at
    // first.
    tool.pickaxe = Hidden(*AddModel(*tool.toolModel, PickaxeMesh()).gameObject);
    return tool;
}

/// `grip` is the gun's space, without the holder's changes of scale.
void AddArmsRig(GameObject& character, const HumanoidModel& body, GameObject& grip) {
    GameObject& targets = character.AddChild("AimTargets");
    // All three targets start at the same point, so chest, shoulder and hand agree until something
    // moves them apart.
    auto& recoil = targets.Add<RecoilHandler>();
    recoil.bodyAimTarget = &AddPoint(targets, "BodyAim", kRestingAim);
    recoil.shoulderAimTarget = &AddPoint(targets, "ShoulderAim", kRestingAim);
    recoil.handAimTarget = &AddPoint(targets, "HandAim", kRestingAim);

    auto& arms = character.Add<PlayerArmsRigBehaviour>();
    arms.rightHandTransform = &grip;
    arms.leftHandAimTarget = &grip.AddChild("LeftHandTarget");
    // The order must match that of kGunHolds, since the loop pairs them by index: the revolver
    // takes entry 0, the shotgun 1 and the crossbow 5. A new gun needs its place in both.
    const std::array origins{&arms.revolverLeftHandOrigin,    &arms.shotgunLeftHandOrigin,
                             &arms.gatlinGunLeftHandOrigin,   &arms.rifleLeftHandOrigin,
                             &arms.pumpShotgunLeftHandOrigin, &arms.crossbowLeftHandOrigin};
    for (size_t i = 0; i < origins.size(); ++i) {
        *origins[i] = &AddPoint(grip, "LeftHandOrigin", player_clips::kGunHolds[i].support);
        (*origins[i])->SetLocalRotation(player_clips::SupportRotation() * Inverse(GripRotation()));
    }

    const Skeleton& bones = body.skeleton;
    auto& rig = body.object->Add<AimRig>();
    // The chest has its forward axis turned back by the twist of the aiming pose, and takes only
    // half of the aim. The aims are listed from the chest outwards to the hand.
    rig.aims.push_back({.bone = &bones[Bone::Chest],
                        .target = recoil.bodyAimTarget,
                        .axis = Yaw(-player_clips::kAimTwist) * kForward,
                        .weight = 0.5F,
                        .limits = {0, 50}});
    // The arm bones point along their own -y, so that is the axis turned to the target here and
    // for the hand.
    arms.shoulderConstraint = &rig.aims.emplace_back(AimConstraint{
        .bone = &bones[Bone::RightUpperArm], .target = recoil.shoulderAimTarget, .axis = -kUp, .limits = {0, 45}});
    arms.rightHandConstraint = &rig.aims.emplace_back(AimConstraint{
        .bone = &bones[Bone::RightHand], .target = recoil.handAimTarget, .axis = -kUp, .limits = {0, 70}});
    // The left hand reaches for a child of the grip, so it follows the gun wherever the right hand
    // carries it. The tip lies a palm's length below the hand bone, which brings the palm to the
    // target and not the wrist. The elbow bends down and outwards.
    rig.reaches.push_back({.end = &bones[Bone::LeftHand],
                           .target = arms.leftHandAimTarget,
                           .bendTowards = {-0.7F, -1, 0},
                           .tip = -kUp * bones.proportions.palm});
}

void AddBody(PlayerBehaviour& player) {
    GameObject& character = *player.gameObject;
    // No mesh is given here. The renderer is kept in player.skinnedMesh, through which one can be
    // set.
    const HumanoidModel body = AddHumanoid(character, nullptr, PlayerController());
    const Skeleton& bones = body.skeleton;
    body.renderer->material.rim = 0.2F;
    body.renderer->material.ghostColor = kWhite.WithAlpha(0.55F);
    body.renderer->material.standsOut = true;
    player.skinnedMesh = body.renderer;
    player.cigar = &AddCigar(bones[Bone::Head]);
    player.eventsListener = &body.object->Add<AnimationEventsListener>();
    body.object->Add<PlayerAudio>();
    body.object->Add<FootstepSwapper>();

    player.hipsRigidbody = &bones[Bone::Hips].Add<RigidBody>(1.F, true);
    player.waistRopeObject = Hidden(*AddModel(bones[Bone::Hips], WaistRopeMesh(), kZero, ShadowMode::Off).gameObject);
    // These go through playerMovement, so the component must already be stored in the player.
    player.playerMovement->feetFrostLeft = &bones[Bone::LeftFoot].AddChild("Frost", BuildFrozenFoot);
    player.playerMovement->feetFrostRight = &bones[Bone::RightFoot].AddChild("Frost", BuildFrozenFoot);

    player.rightHand = &bones[Bone::RightHand];
    player.mineToolBehaviour = &AddHarvestTool(bones);
    GameObject& grip = bones.AddGrip(kRightSide, "GunGrip");
    // The behaviour stands under the character at aiming height, not in the hand, so the arm's
    // animation does not shake it. Only its model hangs in the grip.
    player.gunBehaviour = &AddPoint(character, "Gun", kUp * kRestingAim.y).Add<GunBehaviour>();
    player.gunBehaviour->gunModel = Hidden(grip.AddChild("GunHolder"));
    AddArmsRig(character, body, grip);
}

void AddHighlight(GameObject& character) {
    AddPoint(character, "Highlight", {0, 3.2F, 0}).Add<Light>(LightType::Point, Color::Hex(0xFFCE94), 0.F, 9.F);
    auto& ring = character.AddChild("HighlightRing")
                     .Add<Decal>(SpriteShape::SoftRing, Vec2{1.9F, 1.9F}, palette::kFlame.WithAlpha(0.5F));
    ring.thickness = 0.25F;
    ring.additive = 0.6F;
    ring.fadeFactor = 0;
}
}  // namespace

PlayerBehaviour& AddPlayer(Game& game) {
    GameObject& character = game.gameObject->AddChild("Player");
    character.layer = Constants::PLAYER;
    // This comes before the look point is placed, because TransformPoint uses it. At 200 degrees,
    // 2 ahead becomes about -0.68 in x and -1.88 in z from the character.
    character.SetLocalRotation(Yaw(kStartYaw));
    auto& player = character.Add<PlayerBehaviour>();
    player.characterController = &character.Add<CharacterController>();
    player.rb = &character.Add<RigidBody>(70.F, true);
    player.playerMovement = &character.Add<PlayerMovement>();
    player.itemSwitcher = &character.Add<PlayerItemSwitcher>();
    player.animationBehaviour = &character.Add<PlayerAnimationsBehaviour>();
    AddBody(player);
    AddHighlight(character);
    AddCrowdPointer(character);
    AddRunningDust(character);
    player.hitVfx = &character.AddChild("CounterBlast", BuildCounterBlast);

    // A child of its own, since an object has one layer and the character's is already PLAYER.
    GameObject& probe = AddPoint(character, "Probe", kUp * kProbeHeight);
    probe.layer = Constants::OCCLUSION_PROBE;
    probe.Add<SphereCollider>(kProbeRadius).SetTrigger();

    // Not a child: the character turns towards it, and would chase it round for ever.
    GameObject& lookPoint = AddPoint(*game.gameObject, "LookPoint", character.TransformPoint(kRestingAim));
    player.lookPoint = &lookPoint.Add<PlayerLookPoint>();
    player.lookPoint->manualAimObject = &lookPoint.AddChild("ManualAim", BuildManualAimMark);

    // AddSkills reads this pointer, so the player must be added before the skills.
    game.playerBehaviour = &player;
    game.vfxPool->AddMembers("RopeSnap", 1, BuildRopeSnap);
    game.vfxPool->AddMembers("FrostFootprint", 2, BuildFrostFootprint);
    return player;
}

}  // namespace game::content
