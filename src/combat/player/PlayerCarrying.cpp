// The half of PlayerBehaviour that drags drops on ropes.
#include "app/dialogs/UIManager.h"
#include "app/frame/Constants.h"
#include "app/input/InputManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Physics.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game {

float PlayerBehaviour::CarrySpeedPenaltyPerObject() {
    return Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_ResourceCarryPenalty);
}

int PlayerBehaviour::ResourceCarryLimit() {
    return int(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_ResourceCarryLimit));
}

float PlayerBehaviour::ResourceCarryPenalty() const {
    // Grows with each drop: three drops at 0.1 apiece give 0.3.
    return pickedPhysicalMaterials.empty() ? 0 : CarrySpeedPenaltyPerObject() * float(pickedPhysicalMaterials.size());
}

void PlayerBehaviour::ProcessCarryInput() {
    const Game& game = *Game::Current();
    // Only grappling depends on the day; the release further down works at night too.
    if (InputManager::Instance->submitInputAction.Triggered() && game.dayNightManager->IsDay) {
        if (std::ssize(pickedPhysicalMaterials) < ResourceCarryLimit()) {
            PickClosestMaterial();
        } else if (ClosestGrappableDrop()) {
            Sounds().ropeRelease.Play3D(Position());
            if (auto* world = game.UIManager->GetDialog<WorldDialog>()) world->ShowResourceGrappleLimitText(gameObject);
        }
    }
    // With nothing carried this passes null on, which ReleaseMaterial ignores.
    if (InputManager::Instance->releaseResourceInputAction.Triggered()) ReleaseFurthestMaterial();
}

void PlayerBehaviour::ReleaseDistantMaterials() {
    // By index, because releasing shortens the list; a drop that this skips is tested in the next frame.
    for (size_t i = 0; i < pickedPhysicalMaterials.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Carried drops are held by Ref, so one that has been destroyed reads as null here.
        ResourceDropBehaviour* drop = pickedPhysicalMaterials[i];
        if (drop && Distance(drop->Position(), Position()) > Constants::FORCE_RELEASE_MATERIAL_DISTANCE) {
            ReleaseMaterial(drop);
        }
    }
}

// The nearest drop in grappling range that is free to take: not already picked, not in an area,
// and allowed to be picked. Null when there is none, which both callers test for.
ResourceDropBehaviour* PlayerBehaviour::ClosestGrappableDrop() const {
    std::vector<Collider*> found;
    Physics::OverlapSphere(Position(), Constants::MAX_RESOURCE_GRAPPLE_DIST, found,
                           MaskOf(Constants::PICKABLE_MATERIAL));
    ResourceDropBehaviour* closest = nullptr;
    for (const Collider* collider : found) {
        auto* drop = collider->gameObject->Get<ResourceDropBehaviour>();
        if (!drop || drop->Picked || drop->InArea || !drop->canBePicked) continue;
        if (!closest || Distance(drop->Position(), Position()) < Distance(closest->Position(), Position())) {
            closest = drop;
        }
    }
    return closest;
}

ResourceDropBehaviour* PlayerBehaviour::GetFurthestPickedMaterial() const {
    ResourceDropBehaviour* nearest = nullptr;
    for (ResourceDropBehaviour* drop : pickedPhysicalMaterials) {
        if (!drop) continue;
        // The strict comparison keeps the earlier grappled of two drops at equal distance.
        if (!nearest || Distance(drop->Position(), Position()) < Distance(nearest->Position(), Position())) {
            nearest = drop;
        }
    }
    return nearest;
}

void PlayerBehaviour::PickClosestMaterial() {
    ResourceDropBehaviour* drop = ClosestGrappableDrop();
    if (!drop) return;
    // The list must hold the new drop before the event and the waist rope refresh, because
    // listeners may read the count and the refresh tests whether the list is empty.
    drop->Pick();
    pickedPhysicalMaterials.emplace_back(drop);
    OnCarryResourceAmountChanged.Raise();
    Sounds().ropeGrapple.Play3D(Position());
    RefreshWaistRope();
}

void PlayerBehaviour::ReleaseMaterial(ResourceDropBehaviour* resourceDrop) {
    const auto isIt = [resourceDrop](const ResourceDropBehaviour* carried) { return carried == resourceDrop; };
    // Null and drops that are not carried end here, so the effect, the sound and the event come
    // only with a real release.
    if (!resourceDrop || std::ranges::none_of(pickedPhysicalMaterials, isIt)) return;
    // Played before Release, while the drop is still tied.
    resourceDrop->PlayReleaseVFX();
    resourceDrop->Release();
    // The removal comes before the event, so listeners that ask for the carry penalty get the one
    // for the shortened list.
    std::erase_if(pickedPhysicalMaterials, isIt);
    Sounds().ropeRelease.Play3D(Position());
    OnCarryResourceAmountChanged.Raise();
    RefreshWaistRope();
}

void PlayerBehaviour::ReleaseAllMaterials() {
    // Runs backwards because each release takes its entry out of the list: with three drops it
    // visits 2, 1 and 0, and no removal shifts an entry still to come. Testing before the
    // decrement keeps the unsigned index from wrapping on an empty list.
    for (size_t i = pickedPhysicalMaterials.size(); i-- > 0;) ReleaseMaterial(pickedPhysicalMaterials[i]);
}

// Derived from the list instead of being switched by hand, so it has to follow each change to the
// list; the first drop shows the rope and the last release hides it.
void PlayerBehaviour::RefreshWaistRope() const { waistRopeObject->SetActive(!pickedPhysicalMaterials.empty()); }

}  // namespace game
