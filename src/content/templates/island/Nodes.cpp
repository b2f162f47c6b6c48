#include "content/templates/island/Nodes.h"

#include "app/frame/Constants.h"
#include "combat/player/SmallTreeHideTrigger.h"
#include "content/Layers.h"
#include "content/templates/player/Player.h"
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

// The day camera looks along +z, so a node hides the ground behind it. Standing anywhere on that ground harvests the
// node, unless something stands in the way: the harvest tool's lookup finds a post in its middle from
// `RESOURCE_DETECTION_DISTANCE` away. A tree's fade zone is the same disc less the radius of the player's probe, so
// that its crown fades exactly where it can be harvested from behind.
struct HiddenGround {
    float behind;  // from the node's centre to the middle of the ground
    float reach;   // from there to where a standing character counts as hidden
};
constexpr HiddenGround kUnderACrown{1.6F, 1.9F};  // the depth scales with the tree
constexpr HiddenGround kBehindARock{0.8F, Constants::RESOURCE_DETECTION_DISTANCE + kRockRadius};
constexpr float kPostHeight = 2;  // the character's feet are in it wherever the ground is

/// Inert: it blocks and triggers nothing, rays and shots do not see it, and the path graph leaves it out.
void AddHiddenGroundPost(GameObject& root, HiddenGround ground) {
    auto& post = root.Add<CylinderCollider>(ground.reach - Constants::RESOURCE_DETECTION_DISTANCE, kPostHeight,
                                            kForward * ground.behind);
    post.turns = false;
    post.SetOwnLayer(layers::kHiddenGround).SetTrigger().seenByRays = SeenByRays::Never;
}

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

    const HiddenGround underTheCrown{kUnderACrown.behind * size, kUnderACrown.reach};
    AddHiddenGroundPost(root, underTheCrown);
    GameObject& fadeBox = root.AddChild("FadeBox");
    fadeBox.layer = layers::kFadeBox;
    auto& fadeZone = fadeBox.Add<CylinderCollider>(underTheCrown.reach - kProbeRadius, 3 * size,
                                                   Vec3{0, 1.5F * size, underTheCrown.behind});
    fadeZone.turns = false;
    fadeZone.SetTrigger();
    fadeBox.Add<SmallTreeHideTrigger>();
    return tree;
}

StoneResourceBehaviour& BuildRock(GameObject& root) {
    CapsuleCollider& collider = MakeSolid(root, Constants::ROCK, kRockRadius, kRockColliderHeight);
    auto& rock = root.Add<StoneResourceBehaviour>();
    AddDamageStates(rock, root, kRockStates, RockMesh);
    rock.OnDie.Subscribe(&rock, [&collider] { collider.SetHeight(kRubbleColliderHeight); });
    AddHiddenGroundPost(root, kBehindARock);
    return rock;
}

void BuildScrapPile(GameObject& root) {
    MakeSolid(root, Constants::ROCK, kRockRadius, kRockColliderHeight);
    AddHiddenGroundPost(root, kBehindARock);
    auto& pile = root.Add<ScrapResourceBehaviour>();
    pile.model = &root.AddChild("Pile");
    AddDamageStates(pile, *pile.model, kScrapStates, ScrapMesh);
}

}  // namespace game::content
