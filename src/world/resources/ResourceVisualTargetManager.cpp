/*
 * On each physics step of a running game, collects the living, harvestable nodes around the player
 * and brings two sets of pooled widgets into line with them: type icons for nodes in range and a
 * health bar for the closest node the tool reaches. The gathering has to come first, because the
 * icon pass reads its list. At night both inputs are empty, so the same two passes also take down
 * what is still shown.
 */
#include "world/resources/ResourceVisualTargetManager.h"

#include "app/dialogs/UIManager.h"
#include "app/run/Game.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Physics.h"
#include "screens/worldwidgets/ResourceHealthInfo.h"
#include "screens/worldwidgets/ResourceInfoOverlayDialog.h"
#include "screens/worldwidgets/ResourceTypeHoverInfo.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {

constexpr float kIconRange = 10;
constexpr float kDestroyedBarSeconds = 0.4F;  // the bar stays to show the last blow

GameObjectPool& Widgets() { return *Game::Current()->UIManager->GetDialog<ResourceInfoOverlayDialog>()->pool; }
const HarvestToolBehaviour& Tool() { return *Game::Current()->playerBehaviour->mineToolBehaviour; }
bool IsDay() { return Game::Current()->dayNightManager->IsDay; }

}  // namespace

void ResourceVisualTargetManager::OnPhysicsStep() {
    if (!Game::Current()) return;
    GatherNodesInRange();
    UpdateTypeIcons();
    UpdateHealthBar();
}

void ResourceVisualTargetManager::GatherNodesInRange() {
    inRange.clear();
    // Returning after the clear leaves an empty list at night, which makes the icon pass hide its
    // icons.
    if (!IsDay()) return;
    Physics::OverlapSphere(Game::Current()->playerBehaviour->Position(), kIconRange, nearby, resources);
    for (const Collider* collider : nearby) {
        auto* node = collider->gameObject->Get<ResourceBehaviour>();
        if (node && node->Alive() && HarvestToolBehaviour::CanHarvestResource(node)) inRange.push_back(node);
    }
}

void ResourceVisualTargetManager::UpdateTypeIcons() {
    for (ResourceBehaviour* node : inRange) {
        if (node->typeHoverInfo || node->healthInfo || node == Tool().Target.Get()) continue;
        Widgets().Take<ResourceTypeHoverInfo>().Setup(node);
        visibleInfos.emplace_back(node);
    }
    // An icon stays while its node is in range and has no bar. The null test comes first because a
    // node can vanish between steps, and its entry must go without being dereferenced.
    std::erase_if(visibleInfos, [this](ResourceBehaviour* node) {
        if (!node) return true;
        const bool hasBar = node->healthInfo;
        if (!hasBar && std::find(inRange.begin(), inRange.end(), node) != inRange.end()) return false;
        // The argument is false when a bar has taken the icon's place and true when the node
        // merely dropped out of the list.
        if (node->typeHoverInfo) node->typeHoverInfo->Hide(!hasBar);
        node->typeHoverInfo = nullptr;
        return true;
    });
}

void ResourceVisualTargetManager::UpdateHealthBar() {
    ResourceBehaviour* closest = IsDay() ? Tool().GetClosestResourceInRange() : nullptr;
    if (closest && !closest->healthInfo) {
        Widgets().Take<ResourceHealthInfo>().Setup(closest);
        visibleTargets.emplace_back(closest);
    }
    std::erase_if(visibleTargets, [closest](ResourceBehaviour* node) {
        if (!node) return true;
        if (node == closest) return false;
        // A living node that is no longer closest passes no delay; a destroyed one passes 0.4
        // seconds.
        if (node->healthInfo) node->healthInfo->AnimateHide(node->Alive() ? 0 : kDestroyedBarSeconds);
        return true;
    });
}

}  // namespace game
