/*
 * Fills the pool of materials with the drops of wood, stone, scrap and gold. AddDrops hands the
 * pool a builder for each kind; the builder calls BuildDrop for the body, glow and rope they
 * share, and then adds its own mesh.
 */
#include "app/frame/Constants.h"
#include "content/effects/EffectKit.h"
#include "content/models/loot/LootMeshes.h"
#include "content/templates/loot/Loot.h"
#include "content/templates/player/Rope.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game::content {
namespace {

// Drop must have the fields rb and glowParticles and be something that AddRope accepts. The rope
// comes last, when both fields are already set.
template <class Drop>
Drop& BuildDrop(GameObject& root, Vec3 size, Color glow) {
    root.layer = Constants::PICKABLE_MATERIAL;
    root.Add<BoxCollider>(size);
    auto& body = root.Add<RigidBody>(1.F);
    body.continuous = true;
    auto& drop = root.Add<Drop>();
    drop.rb = &body;
    drop.glowParticles = fx::Glow(root, glow.WithAlpha(0.3F), 1.3F).gameObject;
    // The trail sits on the glow's object, so switching that one object turns both on or off. They
    // start off.
    fx::Trail(*drop.glowParticles, glow.WithAlpha(0.5F), 0.2F, 0.16F);
    drop.glowParticles->SetActive(false);
    AddRope(drop);
    return drop;
}

void WoodDrop(GameObject& root) {
    BuildDrop<WoodResourceDropBehaviour>(root, {0.34F, 0.34F, 0.75F}, palette::kWoodLight);
    AddModel(root, LogDropMesh());
}

void StoneDrop(GameObject& root) {
    auto& drop = BuildDrop<StoneResourceDropBehaviour>(root, {0.45F, 0.36F, 0.45F}, palette::kSteel);
    for (int shape = 0; shape < kStoneDropShapes; ++shape) {
        // Stone is the one drop with several shapes; all are built here and kept in the list, in
        // the order of their shape numbers.
        drop.models.push_back(AddModel(root, StoneDropMesh(shape)).gameObject);
    }
}

void ScrapDrop(GameObject& root) {
    BuildDrop<ScrapResourceDropBehaviour>(root, {0.55F, 0.2F, 0.55F}, palette::kFrost);
    AddModel(root, ScrapDropMesh());
}

void GoldDrop(GameObject& root) {
    BuildDrop<GoldResourceDropBehaviour>(root, {0.38F, 0.24F, 0.75F}, palette::kGold);
    AddModel(root, GoldBarMesh());
}

}  // namespace

void AddDrops(GameObjectPool& materialsPool) {
    // The pool gets 21 members in all, a third of them wood.
    materialsPool.AddMembers("WoodDrop", 7, WoodDrop);
    materialsPool.AddMembers("StoneDrop", 7, StoneDrop);
    materialsPool.AddMembers("ScrapDrop", 5, ScrapDrop);
    materialsPool.AddMembers("GoldDrop", 2, GoldDrop);
}

}  // namespace game::content
