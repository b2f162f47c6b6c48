#include "content/templates/island/Nodes.h"

#include "app/frame/Constants.h"
#include "combat/player/SmallTreeHideTrigger.h"
#include "content/Layers.h"
#include "engine/navigation/NavFootprint.h"
#include "engine/physics/Collider.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game::content {
namespace {

// Node colliders are centred on the ground, so half of each height stands above it. What is left of a
// destroyed node is too low to stop a shot.
constexpr float kTreeColliderHeight = 7;
constexpr float kRockColliderHeight = 3.8F;
constexpr float kRubbleColliderHeight = 2.2F;

CapsuleCollider& MakeSolid(GameObject& root, int layer, float radius, float height) {
    root.layer = layer;
    root.Add<NavObstacle>(radius);
    return root.Add<CapsuleCollider>(radius, height);
}

void AddDamageStates(MinedResourceBehaviour& node, GameObject& holder, int count, const Mesh* (*meshOf)(int)) {
    for (int state = 0; state < count; ++state) {
        MeshRenderer& model = AddModel(holder, meshOf(state));
        model.gameObject->SetActive(state == count - 1);
        node.destructionModels.push_back(&model);
    }
}

}  // namespace

WoodResourceBehaviour& BuildTree(GameObject& root, TreeKind kind, float size) {
    MakeSolid(root, Constants::WOOD, kTrunkRadius, kTreeColliderHeight);
    auto& tree = root.Add<WoodResourceBehaviour>();
    tree.treeModel = AddModel(root, TreeMesh(kind)).gameObject;
    tree.treeModel->SetLocalScale(size);
    tree.infoOffsetY = 3.2F;
    tree.canContainBirds = kind != TreeKind::Fir;
    tree.destroyStump = kind == TreeKind::Birch || kind == TreeKind::Fir;

    GameObject* stump = AddModel(root, StumpMesh(), kZero, ShadowMode::Off).gameObject;
    stump->SetActive(false);
    tree.OnDie.Subscribe(&tree, [stump] { stump->SetActive(true); });

    // The ground that the crown hides from the camera.
    GameObject& fadeBox = root.AddChild("FadeBox");
    fadeBox.layer = layers::kFadeBox;
    fadeBox.Add<BoxCollider>(Vec3{2.2F, 3, 2.3F} * size, Vec3{0, 1.5F, 1.75F} * size).SetTrigger();
    fadeBox.Add<SmallTreeHideTrigger>();
    return tree;
}

StoneResourceBehaviour& BuildRock(GameObject& root) {
    CapsuleCollider& collider = MakeSolid(root, Constants::ROCK, kRockRadius, kRockColliderHeight);
    auto& rock = root.Add<StoneResourceBehaviour>();
    AddDamageStates(rock, root, kRockStates, RockMesh);
    rock.OnDie.Subscribe(&rock, [&collider] { collider.SetHeight(kRubbleColliderHeight); });
    return rock;
}

void BuildScrapPile(GameObject& root) {
    MakeSolid(root, Constants::ROCK, kRockRadius, kRockColliderHeight);
    auto& pile = root.Add<ScrapResourceBehaviour>();
    pile.model = &root.AddChild("Pile");
    AddDamageStates(pile, *pile.model, kScrapStates, ScrapMesh);
}

}  // namespace game::content
