#pragma once

#include "content/models/Palette.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

/// Ready-made parts of effects. Each adds a child to `parent` and returns its component, to be tuned or moved:
///
///     root.Add<StoneResourceImpactVFX>();
///     fx::OneShot(root);
///     fx::Debris(root, palette::kRock, 6);
///     fx::Aim(fx::Sparks(root), kForward, 40);
///
/// `size` is roughly the width of the whole thing, in units.
namespace game::content::fx {

/// Makes the root switch itself off, back to its pool, once all its particles have ended.
OneShotEffect& OneShot(GameObject& root, float leastSeconds = 0);
/// A system of your own.
ParticleSystem& Emitter(GameObject& parent, const ParticleStyle& style, Vec3 localPosition = kZero);

// These play once each time they are switched on.
ParticleSystem& Sparks(GameObject& parent, Color color = palette::kFlame, int count = 10, float size = 1);
/// Round, toy-like clouds of dust or smoke.
ParticleSystem& Puff(GameObject& parent, Color color = palette::kDust, int count = 6, float size = 1);
/// Chunks that fly up, bounce and shrink. Without a mesh they are chips.
ParticleSystem& Debris(GameObject& parent, Color color, int count = 8, float size = 1, const Mesh* mesh = nullptr);
/// A bright pop, without any light.
ParticleSystem& Flash(GameObject& parent, Color color = palette::kFlame, float size = 1, float seconds = 0.12F);
/// A level ring that races outwards.
ParticleSystem& ShockRing(GameObject& parent, Color color = palette::kCream, float size = 3, float seconds = 0.35F);
/// Sprays along the parent's forward.
ParticleSystem& Blood(GameObject& parent, Color color = palette::kBlood, int count = 8, float size = 1);
/// Ice shards, with mist and glints.
ParticleSystem& Frost(GameObject& parent, int count = 10, float size = 1);
/// Twinkling stars.
ParticleSystem& Sparkle(GameObject& parent, Color color = palette::kGold, int count = 8, float size = 1);
/// Leaves or feathers that flutter down.
ParticleSystem& Leaves(GameObject& parent, Color color = palette::kLeaf, int count = 8, float size = 1);
/// A mark on the ground that fades.
ParticleSystem& Scorch(GameObject& parent, Color color = palette::kCharcoal, float size = 2, float seconds = 2.5F);
/// Lights its surroundings for a moment.
Light& LightBurst(GameObject& parent, Color color = palette::kFire, float range = 6, float seconds = 0.2F);
/// Flash, fireball, smoke, sparks, ring, scorch mark and light.
void Explosion(GameObject& parent, float radius = 2, Color color = palette::kFire);

// These go on until they are stopped or switched off.
/// Tongues of fire, with embers as a second system under them.
ParticleSystem& Flames(GameObject& parent, float size = 1, Color color = palette::kFire);
ParticleSystem& Smoke(GameObject& parent, Color color = palette::kSmoke, float rate = 5, float size = 1);
/// Specks of light that drift upwards.
ParticleSystem& Motes(GameObject& parent, Color color, float rate = 8, float size = 1);
/// A halo.
SpriteRenderer& Glow(GameObject& parent, Color color, float size = 1);
/// A pool of colour on the ground below, for a bright thing in the air. It takes none of the few lights.
Decal& GroundGlow(GameObject& parent, Color color, float size = 3);
/// A glowing streak that narrows and fades.
TrailRenderer& Trail(GameObject& parent, Color color, float width = 0.15F, float seconds = 0.2F);

// These change a system and return it.
/// Turns a burst into a steady stream.
ParticleSystem& Looping(ParticleSystem& system, float rate);
ParticleSystem& Aim(ParticleSystem& system, Vec3 localDirection, float spread);
ParticleSystem& At(ParticleSystem& system, Vec3 localPosition);
ParticleSystem& Delayed(ParticleSystem& system, float seconds);

}  // namespace game::content::fx
