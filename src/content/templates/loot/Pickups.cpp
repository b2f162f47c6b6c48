/*
 * Fills the effects pool with coin bursts, gold pouches and two timed pickups. Each entry pairs a
 * name and a number with a function that furnishes the object. The two pickups differ in
 * component, mesh, colour and lifetime, and share everything else through BuildPickup.
 */
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/loot/LootMeshes.h"
#include "content/templates/loot/Loot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "world/loot/CoinParticlesVFX.h"
#include "world/loot/GoldPouch.h"
#include "world/loot/Pickup.h"

namespace game::content {
namespace {

void CoinBurst(GameObject& root) {
    // Long-lived, since each coin is money: they end by reaching the character.
    root.Add<CoinParticlesVFX>().coinParticles = &fx::Emitter(root, {.radius = 0.15F,
                                                                     .spread = 28,
                                                                     .speed = {5, 8},
                                                                     .lifetime = 60,
                                                                     .gravity = 1.8F,
                                                                     .bounce = 0.45F,
                                                                     .spin = {250, 500},
                                                                     .size = 0.42F,
                                                                     .mesh = CoinMesh()});
    fx::OneShot(root);
}

void Pouch(GameObject& root) {
    // The behaviour gets the model as a child apart from the root. The sparkle hangs on the model,
    // so it goes wherever the model is moved.
    GameObject& model = *AddModel(root, PouchMesh(), kZero, ShadowMode::Off).gameObject;
    fx::Looping(fx::Sparkle(model, palette::kGold, 0, 0.6F), 4);
    root.Add<GoldPouch>().model = &model;
}

const AnimationClip& Beckon() {
    // The tilt stays at 30 degrees while the model swings 25 degrees to either side. It bobs twice
    // a loop, at 0.4 s and 1.2 s, which is once for each swing.
    static const AnimationClip clip =
        AnimationClip("Beckon", 1.6F, Wrap::Loop)
            .Rotation("", {{0, {30, -25, 0}}, {0.8F, {30, 25, 0}}, {1.6F, {30, -25, 0}}})
            .Offset("", {{0, kZero}, {0.4F, {0, 0.15F, 0}}, {0.8F, kZero}, {1.2F, {0, 0.15F, 0}}, {1.6F, kZero}});
    return clip;
}

// The caller adds the component and passes it as its base, so one function serves both kinds.
void BuildPickup(Pickup& pickup, const Mesh* mesh, Color color, float lifetime) {
    GameObject& root = *pickup.gameObject;
    root.layer = layers::kPlayerSensor;
    pickup.lifetime = lifetime;
    // With its centre 0.8 up and a radius of 0.7, the sphere spans heights from 0.1 to 1.5.
    pickup.collider = &root.Add<SphereCollider>(0.7F, kUp * 0.8F).SetTrigger();
    GameObject& model = *AddModel(root, mesh, kUp * 0.7F, ShadowMode::Off).gameObject;
    // The clip plays on the model and not on the root, so the trigger and the ground ring keep
    // still while the model sways.
    model.Add<ClipPlayer>().playOnEnable = &Beckon();
    fx::Glow(model, color.WithAlpha(0.3F), 2);
    root.Add<Decal>(SpriteShape::Ring, Vec2(1.6F), color.WithAlpha(0.8F)).additive = 0.5F;
    fx::Motes(root, color, 6, 1.4F);
}

}  // namespace

void AddPickups(GameObjectPool& vfxPool) {
    vfxPool.AddMembers("CoinBurst", 4, CoinBurst);
    vfxPool.AddMembers("GoldPouch", 8, Pouch);
    vfxPool.AddMembers("HealthPickup", 1, [](GameObject& root) {
        BuildPickup(root.Add<HealthPickup>(), HeartMesh(), palette::kHeal, 15);
    });
    vfxPool.AddMembers("DamagePickup", 1, [](GameObject& root) {
        BuildPickup(root.Add<DamagePickup>(), SkullTrapMesh(), palette::kDanger, 10);
    });
}

}  // namespace game::content
