/*
 * Builds the pooled effects of gunfire: muzzle flashes, ricochets, ground hits and the bolt's
 * blast. Each builder starts with Begin, which adds the rule component and marks the root as a
 * one-shot, then layers flashes, sparks and puffs on it. The muzzle effects are laid out along the
 * root's forward axis, so the root has to point down the barrel, while the ground hit rises along
 * its up axis.
 */
#include "content/effects/guns/ShotEffects.h"

#include "combat/guns/GunEffects.h"
#include "content/effects/EffectKit.h"

namespace game::content {
namespace {

using namespace palette;

/// Tongues of flame that leap from the muzzle.
void Blaze(GameObject& root, Color color, int tongues, float spread, float size) {
    // The size scales speed, particle size and the offset from the muzzle, but not the lifetime,
    // so a larger blaze also reaches farther. At 1.8 the speed is 5.4 to 12.6, which carries a
    // tongue at most about 1.26 units in 0.1 seconds.
    fx::Emitter(root,
                {.burst = tongues,
                 .direction = kForward,
                 .spread = spread,
                 .speed = Between{3, 7} * size,
                 .lifetime = {0.06F, 0.1F},
                 .size = Between{0.28F, 0.4F} * size,
                 .endSize = 0.4F,
                 .color = Lerp(color, kWhite, 0.25F),
                 .endColor = color,
                 .shape = SpriteShape::Spark,
                 .facing = Facing::Velocity,
                 .stretch = 2.6F,
                 .additive = 0.35F},
                kForward * (0.2F * size));
}

template <class Effect>
void Begin(GameObject& root) {
    root.Add<Effect>();
    fx::OneShot(root);
}

void PistolFlash(GameObject& root) {
    Begin<PistolMuzzleFlashVFX>(root);
    fx::At(fx::Flash(root, kFire, 0.7F, 0.08F), kForward * 0.15F);
    Blaze(root, kFire, 3, 14, 1.4F);
    fx::LightBurst(root, kFire, 4.5F, 0.1F);
}

void ShotgunFlash(GameObject& root) {
    Begin<ShotgunMuzzleFlashVFX>(root);
    fx::At(fx::Flash(root, kFire, 1, 0.1F), kForward * 0.25F);
    Blaze(root, kFire, 9, 38, 1.8F);
    // Sparks and smoke are aimed forward with a spread of 35, close to the blaze's 38, so all
    // three leave as one cone.
    fx::Aim(fx::Sparks(root, kFlame, 8), kForward, 35);
    fx::At(fx::Aim(fx::Puff(root, kCream.WithAlpha(0.35F), 4, 0.9F), kForward, 35), kForward * 0.3F);
    fx::LightBurst(root, kFire, 6.5F, 0.15F);
}

void CrossbowFlash(GameObject& root) {
    Begin<CrossbowMuzzleFlashVFX>(root);
    fx::Flash(root, kMystic, 0.8F, 0.12F);
    Blaze(root, kMystic, 3, 20, 1.2F);
    fx::Sparkle(root, kMystic, 4, 0.6F);
    fx::LightBurst(root, kMystic, 4, 0.15F);
}

void Ricochet(GameObject& root) {
    Begin<BulletBounceVFX>(root);
    fx::Flash(root, kCream, 0.7F, 0.1F);
    fx::Sparks(root, kFlame, 5, 0.8F);
}

void GroundHit(GameObject& root) {
    Begin<BulletImpactGroundVFX>(root);
    // Both start a little above the root, so that they are not born inside the ground.
    fx::At(fx::Puff(root, kDust, 3, 0.6F), kUp * 0.15F);
    fx::At(fx::Debris(root, kEarth, 3, 0.6F), kUp * 0.15F);
}

void BoltBlast(GameObject& root) {
    Begin<MysticProjectileFirstHitVFX>(root);
    fx::Flash(root, kMystic, 3.2F, 0.2F);
    fx::ShockRing(root, kMystic, 4);
    fx::Sparks(root, kMystic, 14, 1.6F);
    fx::Sparkle(root, kMystic, 10, 2);
    fx::LightBurst(root, kMystic, 6, 0.3F);
}

}  // namespace

// Ricochets and ground hits get the most members, 8 and 6, against 2 or 3 for the others.
void AddShotEffects(GameObjectPool& vfxPool) {
    vfxPool.AddMembers("PistolMuzzleFlash", 3, PistolFlash);
    vfxPool.AddMembers("ShotgunMuzzleFlash", 2, ShotgunFlash);
    vfxPool.AddMembers("CrossbowMuzzleFlash", 2, CrossbowFlash);
    vfxPool.AddMembers("BulletBounce", 8, Ricochet);
    vfxPool.AddMembers("BulletImpactGround", 6, GroundHit);
    vfxPool.AddMembers("BoltBlast", 2, BoltBlast);
}

}  // namespace game::content
