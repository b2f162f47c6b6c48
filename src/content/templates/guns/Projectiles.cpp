/*
 * Builds the projectiles that the guns take from the bullet pool. The three round bullets share
 * Tracer, which makes a ball trigger, a glowing slug and a trail from one colour and one size,
 * while the bolt is put together separately because it weaves. Hits are caught by a trigger on a
 * child object, whose router component points back to the projectile on the root.
 */
#include "content/templates/guns/Projectiles.h"

#include "combat/guns/Projectiles.h"
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "engine/physics/Collider.h"

namespace game::content {
namespace {

constexpr float kBulletRadius = 0.16F;

// The sizes go on to the collider's constructor as they come, so they must match the chosen shape:
// one radius for a sphere; radius, length, centre and axis for a capsule.
template <class Shape, class... Sizes>
GameObject& AddTrigger(GameObject& root, GunProjectile& projectile, Sizes... sizes) {
    GameObject& child = root.AddChild("Trigger");
    child.layer = layers::kProjectile;
    auto& router = child.Add<ProjectileCollider>();
    // Router and projectile point at each other: the router passes contacts on, and the projectile
    // can reach its collider. Both live under the same root.
    router.gunProjectile = &projectile;
    router.collider = &child.Add<Shape>(sizes...).SetTrigger();
    // Checks the path between two steps and not just the end points, so a fast shot does not jump
    // over a thin target.
    router.collider->swept = true;
    projectile.colliderObject = &router;
    return child;
}

// A four-sided spindle turned around the y axis, then tipped so that y becomes forward: the tail
// reaches 0.34 back, the nose 0.13 ahead.
void Slug(MeshKit& kit) { kit.Lathe({{0, -0.34F}, {0.055F, 0.03F}, {0, 0.13F}}, kWhite, 4).Rotate(90, 0, 0); }

/// A bright slug in a halo, with a streak behind it.
template <class Projectile>
Projectile& Tracer(GameObject& root, Color glow, float size, float trailSeconds) {
    auto& bullet = root.Add<Projectile>();
    // The trigger grows with the look: 0.16 for a plain bullet, 0.2 at size 1.25 and 0.224 at 1.4.
    AddProjectileTrigger(root, bullet, kBulletRadius * size);
    MeshRenderer& slug = AddModel(root, MeshOf("gun/slug", Slug), kZero, ShadowMode::Off);
    // The mesh is white, so the material alone gives the colour, here 70 percent of the way from
    // the glow to white. That lets the bullets share one slug.
    slug.material = {.shading = Shading::Unlit, .color = Lerp(glow, kWhite, 0.7F)};
    bullet.model = slug.gameObject;
    // Scales the model and the halo on it. The trigger and the trail are outside it and take the
    // size on their own.
    bullet.model->SetLocalScale(1.7F * size);
    fx::Glow(*bullet.model, glow, 0.5F);
    fx::Trail(root, glow, 0.3F * size, trailSeconds);
    return bullet;
}

void BuildBullet(GameObject& root) { Tracer<RevolverProjectile>(root, palette::kFire, 1, 0.12F); }

void BuildCircleBullet(GameObject& root) { Tracer<GunAbilityProjectile>(root, palette::kGold, 1.4F, 0.18F); }

void BuildRifleBullet(GameObject& root) {
    auto& bullet = Tracer<HuntingRifleProjectile>(root, palette::kFrost, 1.25F, 0.22F);
    // Emitted by distance rather than time, so the smoke line is equally dense at whatever speed
    // the bullet flies.
    bullet.smokes = &fx::Emitter(root, {.ratePerUnit = 3,
                                        .loop = true,
                                        .maxParticles = 60,
                                        .speed = {0, 0.25F},
                                        .lifetime = {0.4F, 0.7F},
                                        .gravity = -0.03F,
                                        .size = {0.14F, 0.22F},
                                        .endSize = 2.2F,
                                        .color = palette::kCream.WithAlpha(0.25F),
                                        .fadeOut = 0.9F,
                                        .shape = SpriteShape::Puff,
                                        .lit = true});
}

void BuildBolt(GameObject& root) {
    auto& bolt = root.Add<CrossbowProjectile>();
    // Wide, so that the weave does not carry it past the enemy it was aimed at.
    GameObject& weave = AddTrigger<CapsuleCollider>(root, bolt, 0.24F, 1.2F, kZero, LongAxis::X);
    // Model, trail and sparks hang from the trigger child and not from the root, so when that
    // child sways off the line of flight, what is seen and what hits stay together.
    bolt.model = AddModel(weave, MeshOf("gun/bolt"), kZero, ShadowMode::Off).gameObject;
    bolt.model->SetLocalScale(1.8F);
    fx::Glow(*bolt.model, palette::kMystic, 0.9F);
    fx::GroundGlow(*bolt.model, palette::kMystic, 1.6F);
    fx::Trail(weave, palette::kMystic, 0.42F, 0.4F);
    fx::Emitter(weave, {.ratePerUnit = 2,
                        .loop = true,
                        .maxParticles = 30,
                        .radius = 0.15F,
                        .speed = {0.1F, 0.6F},
                        .lifetime = {0.3F, 0.7F},
                        .size = {0.14F, 0.28F},
                        .endSize = 0,
                        .color = palette::kMystic,
                        .otherColor = kWhite,
                        .shape = SpriteShape::Star,
                        .additive = 0.8F});
}

}  // namespace

// Opens the sphere case of the local template to other files. Tracer above uses it too.
GameObject& AddProjectileTrigger(GameObject& root, GunProjectile& projectile, float radius) {
    return AddTrigger<SphereCollider>(root, projectile, radius);
}

void AddGunProjectiles(GameObjectPool& bulletPool) {
    // The names are the keys of the pool's members, and the counts are how many of each are made
    // up front.
    bulletPool.AddMembers("Bullet", 32, BuildBullet);
    bulletPool.AddMembers("RifleBullet", 4, BuildRifleBullet);
    bulletPool.AddMembers("Bolt", 4, BuildBolt);
    bulletPool.AddMembers("CircleBullet", 12, BuildCircleBullet);
}

}  // namespace game::content
