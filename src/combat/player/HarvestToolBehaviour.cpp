/*
 * Picks a node for the character to harvest, brings the character to it and turns the hits of the
 * swing clip into damage. A search every tenth of a second hands its result to SetTarget, where
 * the target, its index, the animator and the lock events change together. In every frame between
 * searches the character slides and turns towards the locked node. The blow comes back through the
 * animation listener's hit event, so damage keeps time with the clip and not with the search.
 */
#include "combat/player/HarvestToolBehaviour.h"

#include "app/frame/Constants.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/RunAccess.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "combat/player/PlayerMovement.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {
constexpr float kSearchInterval = 0.1F;
constexpr float kSlideRate = 4;  // the share of the way that a second would cover
constexpr float kFacingRate = 2;

bool IsTree(const ResourceBehaviour* node) { return dynamic_cast<const WoodResourceBehaviour*>(node) != nullptr; }

/// Where the character works at the node: its stand distance from the middle, on the character's side.
Vec3 StandPoint(const ResourceBehaviour& node, Vec3 character) {
    // Measured from where the character is now, so the approach stays on the near side: with the
    // node at x = 10, a stand distance of 2 and the character at x = 4, the point is x = 8.
    return node.Position() + Direction(node.Position(), character) * node.HarvestingStandDistance();
}

/// The slide into the working place goes with the character's collisions off, so a node is only in reach while
/// nothing that holds a walk stands on the straight way there: a wall, another node, a covered tile or the coast.
bool WayIsClear(const ResourceBehaviour& node) {
    const PlayerBehaviour& player = run::Player();
    return player.characterController->CanWalkStraightTo(StandPoint(node, player.Position()));
}
}  // namespace

void HarvestToolBehaviour::OnCreate() {
    animator = gameObject->GetInParents<Animator>();
    Scene::Ready(this, [this] {
        const PlayerBehaviour& player = run::Player();
        Game::Current()->skillsManager->OnSkillPurchased.Subscribe(this, &HarvestToolBehaviour::RefreshSwingSpeed);
        player.eventsListener->OnHitEvent.Subscribe(this, &HarvestToolBehaviour::OnHit);
        player.itemSwitcher->OnToolEquipped.Subscribe(this, &HarvestToolBehaviour::OnItemSwitched);
        player.itemSwitcher->OnNoItemsEquipped.Subscribe(this, &HarvestToolBehaviour::OnItemSwitched);
        // SetTarget does not refresh the speed, so the start of each swing does, to suit the kind
        // of node now locked.
        player.eventsListener->OnHarvestAnimationBeginEvent.Subscribe(this, &HarvestToolBehaviour::RefreshSwingSpeed);
    });
}

void HarvestToolBehaviour::OnFrame() {
    if (!Game::Current()) return;
    targetProcessTimer -= Time::Delta();
    if (targetProcessTimer <= 0) {
        targetProcessTimer = kSearchInterval;
        SearchTarget();
    }
    // Called without a target too, because this is what switches the character controller on
    // again. Coming after the search, it does so in the same frame that loses the lock.
    TakeWorkingPlace();
    if (!Target) return;
    GameObject& body = *run::Player().gameObject;
    const Quat facing = LookRotation(Target->Position() - body.Position());
    body.SetRotation(Slerp(body.Rotation(), facing, kFacingRate * Time::Delta()));
}

void HarvestToolBehaviour::SearchTarget() {
    const bool mayWork = run::IsDay() && IsZero(PlayerMovement::ReadInput());
    SetTarget(mayWork ? GetClosestResourceInRange() : nullptr);
}

ResourceBehaviour* HarvestToolBehaviour::GetClosestResourceInRange() const {
    const Vec3 from = run::Player().Position();
    Physics::OverlapSphere(from, Constants::RESOURCE_DETECTION_DISTANCE, nearby);
    ResourceBehaviour* closest = nullptr;
    for (const Collider* collider : nearby) {
        auto* node = collider->gameObject->Get<ResourceBehaviour>();
        if (!node || !node->Alive() || !CanHarvestResource(node) || !WayIsClear(*node)) continue;
        // A locked node that still passes the tests wins over a nearer one, so the lock does not
        // jump about while the character slides.
        if (node == Target) return node;
        if (!closest || Distance(from, node->Position()) < Distance(from, closest->Position())) closest = node;
    }
    return closest;
}

bool HarvestToolBehaviour::CanHarvestResource(const ResourceBehaviour* resource) {
    TutorialManager& tutorial = *Game::Current()->tutorialManager;
    // Once both tutorials are done this passes everything, null included; the search has ruled out
    // null before it asks.
    if (tutorial.IsTutorialCompleted(Constants::WoodHarvestTutorial) &&
        tutorial.IsTutorialCompleted(Constants::StoneHarvestTutorial)) {
        return true;
    }
    if (!resource || !resource->tutorialResource) return false;
    if (IsTree(resource)) return tutorial.GetTutorial(Constants::WoodHarvestTutorial)->Active;
    return dynamic_cast<const StoneResourceBehaviour*>(resource) &&
           tutorial.GetTutorial(Constants::StoneHarvestTutorial)->Active;
}

void HarvestToolBehaviour::SetTarget(ResourceBehaviour* node) {
    // The index also remembers a target that has since been destroyed, whose loss is still to be announced.
    if (node ? node == Target : MineTargetIndex == 0) return;
    Target = node;
    // When a locked tree is destroyed, Target reads null but the index is still 1. The next
    // SetTarget(nullptr) therefore gets past the check above, sets 0 and raises OnTargetLost once.
    MineTargetIndex = !node ? 0 : IsTree(node) ? 1 : 2;
    animator->SetInteger("MineTarget", MineTargetIndex);
    if (!node) return OnTargetLost.Raise();
    axe->SetActive(IsTree(node));
    pickaxe->SetActive(!IsTree(node));
    OnTargetLock.Raise();
}

void HarvestToolBehaviour::TakeWorkingPlace() const {
    const PlayerBehaviour& player = run::Player();
    // Day and movement are tested here again, since the search may take a tenth of a second to
    // drop the target and the character must be free to walk at once.
    const bool working = Target && run::IsDay() && IsZero(player.playerMovement->CurrentMoveDirection);
    player.characterController->SetEnabled(!working);
    if (!working) return;
    player.rb->SetVelocity(kZero);
    player.rb->SetAngularVelocity(kZero);
    // Each frame covers a share of what is left, so the slide slows as it arrives: a frame of 0.02
    // s covers 0.08 of the rest.
    player.gameObject->SetPosition(
        Lerp(player.Position(), StandPoint(*Target, player.Position()), kSlideRate * Time::Delta()));
}

void HarvestToolBehaviour::OnItemSwitched() {
    const bool held = run::Player().itemSwitcher->EquippedItem == PlayerItem::HarvestTool;
    ShowItemInHand(*toolModel, held);
    if (held) Sounds().equipTool.Play3D(run::Player().Position());
    RefreshSwingSpeed();
}

void HarvestToolBehaviour::RefreshSwingSpeed() {
    // Without a target the cast gives null, so the rock speed is set until the next refresh.
    const auto stat = IsTree(Target) ? UpgradeTypeEnum::Char_WoodMiningSpeed : UpgradeTypeEnum::Char_RockMiningSpeed;
    animator->SetFloat("MineSpeed", run::Stat(stat));
}

void HarvestToolBehaviour::OnHit() {
    ResourceBehaviour* node = Target;
    // The lock can end between the start of a swing and its hit; such a swing strikes nothing.
    if (!node) return;
    node->PlayTakeDamageAnimation(Direction(Position(), node->Position()));
    node->TakeHarvestDamage();
}

}  // namespace game
