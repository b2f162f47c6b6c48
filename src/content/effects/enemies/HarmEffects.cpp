/*
 * Builds the pooled effects for blood, deaths, status ailments and souls. AddEnemyEffects pairs a
 * name and a count with a builder, and each builder adds its rule component to the root and layers
 * fx emitters on it. Short effects go through OneShot, while the slow marker, burning, frozen and
 * soul effects do not. Where a component controls separate pieces, the builder also fills in its
 * pointers to them.
 */
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/enemies/effects/SoulPickupVFX.h"
#include "content/effects/EffectKit.h"
#include "content/effects/enemies/EffectMeshes.h"
#include "content/effects/enemies/EnemyEffects.h"
#include "content/models/enemies/EnemyMeshes.h"

namespace game::content {
namespace {
using namespace enemy_colors;

constexpr Color kBrightBlood = Color::Hex(0xE0323C);
constexpr float kAreaWidth = 6;  // of the spikes and of the slowing ring

// Pairs the component of a short effect with fx::OneShot, so a builder that starts with this needs
// only to add its visuals.
template <class Effect>
void OneShot(GameObject& root) {
    root.Add<Effect>();
    fx::OneShot(root);
}

/// Overlapping blots that spread on the ground and fade.
void Stain(GameObject& root, float width, float seconds) {
    // Everything scales with the width: at 1.5, the blots are 0.45 to 1.05 across and scatter
    // within a radius of 0.6, so they overlap into one uneven stain.
    fx::Emitter(root, {.burst = 4,
                       .radius = width * 0.4F,
                       .flat = true,
                       .lifetime = seconds,
                       .size = Between{0.3F, 0.7F} * width,
                       .growIn = 0.15F,
                       .color = kBrightBlood.WithAlpha(0.7F),
                       .fadeOut = 0.35F,
                       .shape = SpriteShape::Disc,
                       .facing = Facing::Ground,
                       .lit = true});
}

void BloodSplash(GameObject& root) {
    OneShot<BloodSplashVFX>(root);
    fx::Blood(root, kBrightBlood, 7, 1.25F);
    fx::At(fx::Flash(root, Color::Hex(0xFFC9A8), 0.5F, 0.08F), {0, 0.1F, 0.35F});
}

void BloodPool(GameObject& root) {
    OneShot<EnemyBloodPool_VFX>(root);
    Stain(root, 1.5F, 6);
}

void Burst(GameObject& root) {
    OneShot<EnemyMeleeDeathVFX>(root);
    const Vec3 chest = kUp * 0.7F;
    fx::At(fx::Puff(root, kShamblerSkin, 6, 1.9F), chest);
    fx::At(fx::Aim(fx::Blood(root, kBrightBlood, 14, 1.8F), kUp, 80), chest);
    // The placed emitter comes back from At, so its style can still be changed: here the shirt
    // colour joins the skin colour.
    fx::At(fx::Debris(root, kShamblerSkin, 5, 1.6F), chest).style.otherColor = kShamblerShirt;
    fx::At(fx::Debris(root, palette::kBone, 3, 1, BoneMesh()), chest);
    Stain(root, 1.3F, 2.5F);
}

void DeathSpikes(GameObject& root) {
    OneShot<EnemyDeathSpikeAreaVFX>(root);
    fx::ShockRing(root, palette::kMystic, kAreaWidth);
    // A radius of 0.46 times the width is 2.76, just inside half of the 6 unit area. The mesh is
    // one unit tall and white, so the size is the height of a spike and the two colours tint it.
    fx::Emitter(root, {.burst = 22,
                       .radius = kAreaWidth * 0.46F,
                       .flat = true,
                       .lifetime = {0.55F, 0.8F},
                       .size = {0.7F, 1.4F},
                       .endSize = 0,
                       .growIn = 0.12F,
                       .color = palette::kMystic,
                       .otherColor = palette::kBone,
                       .mesh = SpikeClusterMesh()});
    fx::Debris(root, palette::kEarth, 8, 1.5F);
}

void SlowingRing(GameObject& root) {
    OneShot<MoveSpeedDebuffExplosionVFX>(root);
    fx::ShockRing(root, palette::kMystic, kAreaWidth, 0.5F);
    // The second ring is narrower, 4.8 against 6, and starts 0.1 later, so the pair reads as a
    // ripple.
    fx::Delayed(fx::ShockRing(root, kHealerLight, kAreaWidth * 0.8F, 0.5F), 0.1F);
    fx::At(fx::Sparkle(root, palette::kMystic, 12, 2.2F), kUp * 0.5F);
}

void SlowMarker(GameObject& root) {
    root.Add<SpeedDebuffVFX>();
    AddModel(root, SlowArrowsMesh(), kUp * -0.3F, ShadowMode::Off);
}

void Burning(GameObject& root) {
    root.Add<ZombieBurningVFX>();
    // Half a crowd may be alight, so these flames are few and large.
    ParticleStyle& flames = fx::Flames(root, 1.6F).style;
    flames.color = Color::Hex(0xFFB23C);  // paler tongues melt into one white blot
    // With lives of 0.4 to 0.6 seconds, 20 a second keeps only about 8 to 12 flames alive on each
    // body.
    flames.rate = 20;
    flames.radius = 0.42F;  // wider than the body, which would hide them
    flames.lifetime = {0.4F, 0.6F};
    flames.speed = {1.4F, 2.2F};
}

void Frozen(GameObject& root) {
    auto& frost = root.Add<EnemyFrostVFX>();
    // One long-lived particle serves as the ice itself. It is local, so it stays with the body
    // instead of hanging where it was emitted, and the component keeps a pointer to its emitter.
    frost.iceBlock = &fx::Emitter(
        root, {.burst = 1, .lifetime = 60, .size = 1.3F, .growIn = 0.002F, .mesh = IceShellMesh(), .local = true});
    fx::Looping(fx::Sparkle(root, palette::kFrost), 4);
    frost.frostBreak = &fx::Frost(root, 6, 0.9F);
    // The break effect is built along with the rest but must stay off until the component wants
    // it, or it would play as the freeze begins.
    frost.frostBreak->gameObject->SetActive(false);
}

void Soul(GameObject& root) {
    auto& soul = root.Add<SoulPickupVFX>();
    // The rules show the orb at a fifth of its size.
    soul.orbEffect = &root.AddChild("Orb");
    fx::Glow(*soul.orbEffect, palette::kSoul, 6);
    // Two units wide here, so at a fifth of its size the orb's core shows 0.4 wide.
    soul.orbEffect->Add<SpriteRenderer>(SpriteShape::Puff, Vec2(2), Lerp(palette::kSoul, kWhite, 0.7F), Facing::Camera);
    fx::Trail(*soul.orbEffect, palette::kSoul, 0.28F, 0.22F);

    // The component takes the sparkle's game object rather than its emitter, as it does for the
    // orb and the ground glow.
    soul.appearEffect = fx::At(fx::Sparkle(root, palette::kSoul, 4, 0.8F), kUp * 0.4F).gameObject;
    soul.groundGlowEffect = &root.AddChild("GroundGlow");
    soul.groundGlowEffect->Add<Decal>(SpriteShape::SoftDisc, Vec2(1.6F), palette::kSoul.WithAlpha(0.5F)).additive =
        0.8F;
}

void SoulArrival(GameObject& root) {
    OneShot<SouldDisappearVFX>(root);
    // Local particles move with the root, so the sparkles follow it if it travels.
    fx::Sparkle(root, palette::kSoul, 4, 0.9F).style.local = true;
}
}  // namespace

// AddMembers is given nothing but the builder function, so each builder must add its own
// component; a new effect needs both a builder and an entry here.
void AddEnemyEffects(GameObjectPool& effects) {
    effects.AddMembers("BloodSplash", 6, BloodSplash);
    effects.AddMembers("BloodPool", 3, BloodPool);
    effects.AddMembers("EnemyBurst", 1, Burst);
    effects.AddMembers("DeathSpikes", 1, DeathSpikes);
    effects.AddMembers("SlowingRing", 1, SlowingRing);
    effects.AddMembers("SlowMarker", 1, SlowMarker);
    effects.AddMembers("Burning", 1, Burning);
    effects.AddMembers("Frozen", 1, Frozen);
    effects.AddMembers("Soul", 3, Soul);
    effects.AddMembers("SoulArrival", 2, SoulArrival);
}

}  // namespace game::content
