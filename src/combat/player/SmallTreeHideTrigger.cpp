/*
 * Makes a tree's material half transparent when the occlusion probe enters the trigger, and opaque
 * again when the probe leaves or the tree dies.
 */
#include "combat/player/SmallTreeHideTrigger.h"

#include "app/frame/Constants.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {
constexpr float kFadedOpacity = 0.5F;
}  // namespace

void SmallTreeHideTrigger::OnCreate() {
    auto* tree = gameObject->GetInParents<WoodResourceBehaviour>();
    rend = tree->treeModel->GetInChildren<MeshRenderer>();
    // A tree that dies with the probe still inside would otherwise stay faded until the probe
    // leaves.
    tree->OnDie.Subscribe(this, [this] { SetOpacity(1); });
    gameObject->SetRotation(kNoRotation);  // the camera looks the same way however the tree is turned
}

void SmallTreeHideTrigger::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Constants::OCCLUSION_PROBE) SetOpacity(kFadedOpacity);
}

void SmallTreeHideTrigger::OnTriggerExit(Collider& other) {
    if (other.Layer() == Constants::OCCLUSION_PROBE) SetOpacity(1);
}

void SmallTreeHideTrigger::SetOpacity(float opacity) const { rend->material.SetFloat("_Opacity", opacity); }

}  // namespace game
