/*
 * Builds the effects of harvesting, the campfire, chests, pickups and tile unlocking. Most
 * builders only add visuals to a root; AddOneShots wraps them with their rule component and the
 * one-shot marking when AddWorldEffects fills the pool. Falling leaves loop, so they are added to
 * the pool directly. The unlock burst bypasses the pool: AddUnlockEffect leaves an inactive child
 * on the tile, and the burst is built when that child first comes on.
 */
#include "content/effects/world/WorldEffects.h"

#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "content/models/island/Hex.h"
#include "world/loot/LootEffects.h"
#include "world/resources/ResourceEffects.h"

namespace game::content {
namespace {

using namespace palette;

constexpr Color kStoneDust = Color::Hex(0xCDD2D8);

void WoodImpact(GameObject& root) {
    // Throws the chips forwards and up, about 39 degrees above level, within a spread of 50.
    fx::Aim(fx::Debris(root, kWoodLight, 6, 0.8F), {0, 0.8F, 1}, 50);
    fx::Flash(root, kCream, 0.7F);
    fx::At(fx::Leaves(root, kLeaf, 5, 1.8F), kUp * 0.9F);
}

void WoodDestroyed(GameObject& root) {
    // Its up runs along the fallen trunk.
    fx::At(fx::Puff(root, kDust, 10, 1.9F), -kUp).style.box = {0.6F, 2.6F, 0.6F};
    fx::At(fx::Leaves(root, kLeaf, 24, 2.4F), -kUp * 0.5F);
    // The full spread sends bark every way, because up lies along the trunk here and is no use as
    // a direction to throw it.
    fx::At(fx::Debris(root, kBark, 7), -kUp * 1.5F).style.spread = 180;
}

const Mesh* BirdMesh() {
    return MeshOf("fx/bird", [](MeshKit& kit) {
        // The spindle is made upright and then laid along +z, so that a particle facing its
        // velocity flies nose first.
        kit.Lathe({{0, -0.45F}, {0.13F, 0.1F}, {0, 0.4F}}, kWhite, 4).Rotate(90, 0, 0);
        // TwoSided comes before MirrorX, so the mirrored wing can be seen from both sides as well.
        kit.Triangle({0, 0, 0.2F}, {0.7F, 0.25F, -0.15F}, {0, 0, -0.15F}, kWhite).TwoSided().MirrorX();
        kit.All().Glow(0.3F);
    });
}

void Birds(GameObject& root) {
    // The slight negative gravity keeps the birds climbing, the turbulence bends their paths, and
    // the end size of zero lets them shrink away into the distance.
    fx::Emitter(root, {.burst = 4,
                       .radius = 0.5F,
                       .direction = {0.5F, 0.7F, 1},
                       .spread = 45,
                       .speed = {4, 6},
                       .lifetime = {1.8F, 2.4F},
                       .gravity = -0.1F,
                       .turbulence = 10,
                       .size = {0.5F, 0.65F},
                       .endSize = 0,
                       .color = kCream,
                       .otherColor = kFrost,
                       .facing = Facing::Velocity,
                       .mesh = BirdMesh()});
    fx::Leaves(root, kCream, 4, 1.2F);
}

void StumpGone(GameObject& root) {
    fx::Puff(root, kDust, 7, 1.2F);
    fx::Debris(root, kBark, 6);
}

void StoneImpact(GameObject& root) {
    fx::At(fx::Debris(root, kRock, 6), -kUp * 0.3F);
    fx::Sparks(root, kFlame, 6, 0.9F);
    fx::At(fx::Puff(root, kStoneDust, 3), -kUp * 0.3F);
}

void StoneDestroyed(GameObject& root) {
    // The offsets step down from the root: rubble and dust start 0.8 below it and the ring spreads
    // 1.3 below, nearer the ground.
    fx::At(fx::Debris(root, kRock, 14, 2), -kUp * 0.8F);
    fx::At(fx::Puff(root, kStoneDust, 10, 2), -kUp * 0.8F);
    fx::At(fx::ShockRing(root, kStoneDust.WithAlpha(0.5F), 4), -kUp * 1.3F);
}

void ScrapHit(GameObject& root) {
    fx::Sparks(root, kFlame, 14, 1.2F);
    fx::Flash(root, kFlame, 0.8F);
    fx::At(fx::Debris(root, kRust, 4), -kUp * 0.4F);
}

void ScrapDestroyed(GameObject& root) {
    fx::Debris(root, kRust, 6, 1.6F);
    fx::Debris(root, kSteel, 5, 1.3F);
    fx::Puff(root, kSmoke.Scaled(1.4F), 5, 1.6F);
}

void EnterFire(GameObject& root) {
    fx::At(fx::Aim(fx::Sparks(root, kFire, 10, 1.4F), kUp, 30), kUp * 0.5F);
    fx::At(fx::Flash(root, kFire, 1.4F, 0.2F), kUp * 0.8F);
}

void ChestDestroyed(GameObject& root) {
    fx::Debris(root, kWood, 10, 2);
    fx::Debris(root, kGold, 4);
    fx::Puff(root, kDust, 8, 1.6F);
}

// Kept to three sparkles because many coins can be picked up together: all 16 pooled members at
// once make only 48.
void CoinPicked(GameObject& root) { fx::Sparkle(root, kGold, 3, 0.7F); }

void HealthPicked(GameObject& root) {
    fx::Flash(root, kHeal, 1.8F, 0.25F);
    fx::Sparkle(root, kHeal, 14, 1.6F);
    fx::At(fx::ShockRing(root, kHeal, 4), -kUp * 1.4F);
}

void DamagePicked(GameObject& root) {
    fx::Flash(root, kDanger, 2, 0.2F);
    fx::At(fx::Puff(root, kMystic, 9, 1.6F), -kUp * 0.6F);
    fx::At(fx::Debris(root, kBone, 6), -kUp * 0.6F);
}

void GoldShine(GameObject& root) { fx::Sparkle(root, kGold, 8); }

void FallingLeaves(GameObject& root) {
    root.Add<PineLeafesFallingVFX>();
    // The burst count is zero, so every leaf comes from the loop, and the low speed lets the
    // leaves drift instead of being flung.
    fx::Looping(fx::Leaves(root, kLeaf, 0, 2), 3).style.speed = {0.1F, 0.5F};
}

void Unlock(GameObject& root) {
    // The ring's width follows the hex radius, so it keeps its proportion to the tile. The boxes
    // below are fixed at 5.5 and must be changed by hand if the tile size changes.
    fx::At(fx::ShockRing(root, kSoul, 2.6F * hex::kRadius, 0.6F), kUp * 0.4F);
    fx::At(fx::Sparkle(root, kSoul, 30, 2.5F), kUp).style.box = {5.5F, 0.5F, 5.5F};
    fx::At(fx::Debris(root, kSlate.Scaled(1.3F), 22, 3), kUp * 0.3F).style.box = {5.5F, 0, 5.5F};
    fx::At(fx::Leaves(root, kGrassLight, 22, 5), kUp * 1.5F);
    // This builder marks itself as a one-shot because it is instantiated directly and does not
    // pass through AddOneShots.
    fx::OneShot(root);
}

/// Few of an island's tiles are ever bought, so each makes its particles only when it is.
class UnlockEffect : public Component {
public:
    // Runs when the object is first switched on, and puts the burst under it as a child.
    void OnCreate() override { Instantiate("Burst", Unlock, gameObject); }
};

// Adds the component, runs the builder, then marks the root, so builders passed here should not
// call fx::OneShot themselves. The lambda copies the function pointer and may therefore outlive
// this call.
template <class Effect>
void AddOneShots(GameObjectPool& pool, const char* name, int count, void (*build)(GameObject&)) {
    pool.AddMembers(name, count, [build](GameObject& root) {
        root.Add<Effect>();
        build(root);
        fx::OneShot(root);
    });
}

}  // namespace

void AddWorldEffects(GameObjectPool& vfxPool) {
    AddOneShots<WoodResourceImpactVFX>(vfxPool, "WoodImpact", 3, WoodImpact);
    AddOneShots<WoodResourceDestroyedVFX>(vfxPool, "WoodDestroyed", 1, WoodDestroyed);
    AddOneShots<BirdsFlyVFX>(vfxPool, "Birds", 1, Birds);
    AddOneShots<Stump_Disappear_VFX>(vfxPool, "StumpGone", 1, StumpGone);
    AddOneShots<StoneResourceImpactVFX>(vfxPool, "StoneImpact", 2, StoneImpact);
    AddOneShots<StoneResourceDestroyedVFX>(vfxPool, "StoneDestroyed", 1, StoneDestroyed);
    AddOneShots<ScrapResourceHit_VFX>(vfxPool, "ScrapHit", 2, ScrapHit);
    AddOneShots<ScrapResourceDestroyedVFX>(vfxPool, "ScrapDestroyed", 2, ScrapDestroyed);
    AddOneShots<ResourceEnterFireVFX>(vfxPool, "EnterFire", 4, EnterFire);
    AddOneShots<ChestDestroyedVFX>(vfxPool, "ChestDestroyed", 1, ChestDestroyed);
    AddOneShots<CoinsPickedVFX>(vfxPool, "CoinPicked", 16, CoinPicked);
    AddOneShots<HealthDropPickedVFX>(vfxPool, "HealthPicked", 1, HealthPicked);
    AddOneShots<DamageDropPickedVFX>(vfxPool, "DamagePicked", 1, DamagePicked);
    AddOneShots<GoldShineVFX>(vfxPool, "GoldShine", 1, GoldShine);
    // Added without AddOneShots, since this effect loops and its builder adds its own component.
    vfxPool.AddMembers("FallingLeaves", 2, FallingLeaves);
}

GameObject& AddUnlockEffect(GameObject& tile) {
    GameObject& effect = tile.AddChild("UnlockEffect");
    // Must come before Add: on an active object the component would be created at once, and every
    // tile would build its particles up front.
    effect.SetActive(false);
    effect.Add<UnlockEffect>();
    return effect;
}

}  // namespace game::content
