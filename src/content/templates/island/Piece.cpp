/*
 * Turns the layout calls of the piece builders into game objects. A Piece makes an inactive chunk
 * under the holder, and AddTile gives it tiles with ground, content, a cover and enemy spawn
 * points. The Tile it returns is a light handle through which models, nodes and loot spots are
 * placed. AddPost, AddBlock and FadeWhenInTheWay then work on a model once it is placed. The
 * objects belong to the holder's tree and stay there when the Piece goes out of scope.
 */
#include "content/templates/island/Piece.h"

#include "app/frame/Constants.h"
#include "combat/player/HidableObject.h"
#include "content/Layers.h"
#include "content/effects/world/WorldEffects.h"
#include "content/models/island/Hex.h"
#include "content/templates/island/Nodes.h"
#include "engine/navigation/NavFootprint.h"
#include "engine/physics/Collider.h"
#include "world/map/MapChunk.h"
#include "world/map/UnlockableChunk.h"

namespace game::content {
namespace {

constexpr float kCoverColliderHeight = 2.5F;
// The price prompt tints a cover between 0.06 and 0.14 grey; gain and lift make that slate and bright slate.
constexpr Color kCoverTint{0.0627451F, 0.0627451F, 0.0627451F};
constexpr float kCoverGain = 3.2F;
constexpr float kCoverLift = 0.35F;
constexpr float kSpawnRadius = 4.1F;
constexpr float kShotHeight = 1.4F;
constexpr float kInTheWayOpacity = 0.35F;

GameObject& AddAt(GameObject& parent, const char* name, Vec3 at, float yaw = 0) {
    GameObject& child = parent.AddChild(name);
    child.SetLocalPose(at, Yaw(yaw));
    return child;
}

MapChunk& AddChunk(GameObject& holder, std::string name) {
    GameObject& root = holder.AddChild(std::move(name));
    // Switched off before the component and the tiles are added, so that the whole piece is put
    // together while inactive.
    root.SetActive(false);
    return root.Add<MapChunk>();
}

// The cover hangs beside the content, not inside it, so each can be switched on its own. Its
// collider is raised by half its height, 1.25, to stand on the ground.
void AddCover(UnlockableChunk& tile) {
    GameObject& cover = tile.gameObject->AddChild("Cover");
    cover.SetActive(false);
    cover.layer = Constants::LOCKED_CHUNK;
    Material& slate = cover.Add<MeshRenderer>(CoverMesh(), ShadowMode::Off).material;
    slate.color = kCoverTint;
    slate.colorGain = kCoverGain;
    slate.colorLift = kCoverLift;
    tile.lockedObject = &cover;
    tile.lockedCollider = &cover.Add<HexPrismCollider>(hex::kRadius, kCoverColliderHeight,
                                                       kUp * (kCoverColliderHeight / 2), HexCorners::OnX);
}

GameObject& AddObstacle(GameObject& model, Vec3 at, float height) {
    GameObject& obstacle = AddAt(model, "Obstacle", at);
    // Only an obstacle higher than a shot goes on the layer that stops shots: 1.8 does, while 1.3
    // or exactly 1.4 counts as a prop.
    obstacle.layer = height > kShotHeight ? Constants::ROCK : layers::kProp;
    return obstacle;
}

}  // namespace

Piece::Piece(GameObject& holder, std::string name, uint64_t seed)
    : chunk(AddChunk(holder, std::move(name))), random(seed) {}

Tile Piece::AddTile(Ground ground, Vec3 cell, int turns) {
    GameObject& root = AddAt(*chunk.gameObject, "Tile", cell, 60 * float(turns));
    root.layer = Constants::GROUND;
    root.Add<MeshRenderer>(GroundMesh(ground), ShadowMode::Off);
    // Sunk by half its depth, so that the top of the ground is at y 0, where everything on the
    // tile is placed.
    root.Add<HexPrismCollider>(hex::kRadius, hex::kDepth, kUp * (-hex::kDepth / 2), HexCorners::OnX);
    root.Add<NavGround>(hex::kRadius, HexCorners::OnX);

    auto& tile = root.Add<UnlockableChunk>();
    tile.content = &root.AddChild("Content");
    tile.unlockEffect = &AddUnlockEffect(root);
    AddCover(tile);
    for (const int corner : {1, 2, 4}) {
        tile.enemySpawnPoints.push_back(&AddAt(root, "EnemySpawn", hex::Corner(corner, kSpawnRadius)));
    }
    // Tiles are listed in the order of the AddTile calls.
    chunk.UnlockableChunks.push_back(&tile);
    // The handle points to this piece's own stream, so trees and rocks must be added while the
    // Piece is still alive.
    return {tile, random};
}

GameObject& Tile::Add(const char* name, Vec3 at, float yaw) const { return AddAt(*chunk->content, name, at, yaw); }

GameObject& Tile::Model(const Mesh* mesh, Vec3 at, float yaw) const {
    GameObject& model = Add("Model", at, yaw);
    model.Add<MeshRenderer>(mesh);
    return model;
}

WoodResourceBehaviour& Tile::Tree(TreeKind kind, Vec3 at) const {
    // The turn is drawn before the size, in a statement of its own, which fixes the order of the
    // draws. A rock draws only a turn, so swapping a tree for a rock shifts the looks of what
    // follows.
    GameObject& root = Add("Tree", at, random->Range(0.F, 360.F));
    return BuildTree(root, kind, random->Range(0.88F, 1.1F));
}

StoneResourceBehaviour& Tile::Rock(Vec3 at) const { return BuildRock(Add("Rock", at, random->Range(0.F, 360.F))); }

// Loot spots hang from the tile itself, so they do not depend on whether its content is active.
void Tile::LootSpot(Vec3 at) const { chunk->chestSpawnPoints.push_back(&AddAt(*chunk->gameObject, "LootSpot", at)); }

void AddPost(GameObject& model, Vec3 at, float radius, float height) {
    GameObject& post = AddObstacle(model, at, height);
    post.Add<CylinderCollider>(radius, height, kUp * (height / 2));
    post.Add<NavObstacle>(radius);
}

void AddBlock(GameObject& model, Vec3 at, Vec3 size) {
    GameObject& block = AddObstacle(model, at, size.y);
    block.Add<BoxCollider>(size, kUp * (size.y / 2));
    // The paths get the same footprint as the collider, here its width and depth without the
    // height.
    block.Add<NavObstacle>(Vec2{size.x, size.z});
}

// The box is a trigger, so it blocks nobody, and rays always see it. The renderers are collected
// once, at the call: parts added to the model later do not fade.
void FadeWhenInTheWay(GameObject& model, Vec3 size) {
    model.Add<BoxCollider>(size, kUp * (size.y / 2)).SetTrigger().seenByRays = SeenByRays::Always;
    auto& hidable = model.Add<HidableObject>();
    for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        hidable.OnHide.Subscribe(part, [part] { part->material.opacity = kInTheWayOpacity; });
        hidable.OnShow.Subscribe(part, [part] { part->material.opacity = 1; });
    }
}

}  // namespace game::content
