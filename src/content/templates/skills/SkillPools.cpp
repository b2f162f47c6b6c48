/*
 * Fills the game's pools with what the skills throw and leave behind: projectiles go to the bullet
 * pool, markers and explosions to the effects pool. Each builder furnishes one object, with its
 * behaviour on the root and its looks on the root or on children. Where a model has to spin or
 * flicker, it is a child with its own clip, so the root's motion and collider are left alone.
 * AddSkills needs the player and both pools to exist already.
 */
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/AxeSkill.h"
#include "combat/skills/BoomerangSkill.h"
#include "combat/skills/DamageAreaProjector.h"
#include "combat/skills/DynamiteBehaviour.h"
#include "combat/skills/DynamyteRecharger.h"
#include "combat/skills/GunSkills.h"
#include "combat/skills/LightningSkill.h"
#include "combat/skills/SpecialSkillSpawner.h"
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "content/templates/guns/Projectiles.h"
#include "content/templates/skills/Skills.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game::content {
namespace {

using namespace palette;

// Shared by the marker, the gathering storm and the lightning, so that they read as one effect.
constexpr Color kStorm = Color::Hex(0x8FC8FF);

void BuildMarker(GameObject& root) {
    // The three decals lie on one object. Neither their size nor their colour is set here; the
    // projector gets pointers to them and a colour for each side.
    auto& marker = root.Add<DamageAreaProjector>();
    marker.area = &root.Add<Decal>(SpriteShape::Disc);
    marker.fill = &root.Add<Decal>(SpriteShape::Disc);
    marker.outline = &root.Add<Decal>(SpriteShape::Ring);
    marker.outline->thickness = 0.1F;
    for (Decal* decal : {marker.area, marker.fill, marker.outline}) decal->additive = 0.35F;
    marker.friendlyColor = kStorm;
    marker.enemyColor = kDanger;
}

void BuildDynamite(GameObject& root) {
    // The model turns from -90 to 540 degrees about x, which is 630 degrees or one and three
    // quarter turns. It slows towards the end and does not loop.
    static const AnimationClip tumble =
        AnimationClip("Tumble", 0.8F).Rotation("", {{0, {-90, 0, 0}}, {0.8F, {540, 50, 0}, Flow::EaseOut}});
    root.layer = layers::kDynamite;
    root.Add<SphereCollider>(0.2F);
    auto& body = root.Add<RigidBody>(0.85F);
    // Physics may move the root but not turn it. All the visible tumbling comes from the clip on
    // the model.
    body.constraints = Constraints::FreezeRotation;
    body.bounciness = 0.25F;
    body.friction = 1;
    root.Add<DynamiteBehaviour>().rigidBody = &body;

    GameObject& model = *AddModel(root, MeshOf("skill/dynamite"), kZero, ShadowMode::Off).gameObject;
    model.Add<ClipPlayer>().playOnEnable = &tumble;
    // A child of the model, so the sparks, glow and trail whirl round with the burning end.
    GameObject& fuse = model.AddChild("Fuse");
    fuse.SetLocalPosition({0.1F, 0, 0.46F});
    fx::Looping(fx::Sparks(fuse, kFire, 0, 0.45F), 50);
    fx::Glow(fuse, kFlame, 1.1F);
    fx::Trail(fuse, kFire, 0.2F, 0.3F);
}

void BuildDynamiteExplosion(GameObject& root) {
    GameObject& echo = root.AddChild("Echo");
    // It starts switched off, and the behaviour holds it as its sound emitter.
    echo.SetActive(false);
    root.Add<DynamiteExplosionVFX>().soundEmitter = &echo;
    fx::OneShot(root);
    fx::Explosion(root, 1.8F);
    fx::Debris(root, kEarth, 8, 2.2F);
}

void BuildGatheringStorm(GameObject& root) {
    root.Add<LigtningProjectile>();
    ParticleSystem& charge = fx::Motes(root, kStorm, 9, 2.6F);
    // These lines overwrite the style that Motes has set, turning soft motes into thin sparks. The
    // negative gravity makes them drift upwards.
    charge.style.shape = SpriteShape::Spark;
    charge.style.size = {0.1F, 0.18F};
    charge.style.stretch = 4;
    charge.style.lifetime = {0.4F, 0.7F};
    charge.style.gravity = -0.8F;
}

void BuildLightning(GameObject& root) {
    // The bolt narrows from 1.3 to 0.3 while its height stays at 1, then drops to nothing at 0.31
    // s, just before the clip ends. The turns are jumps, to 170 degrees at 0.08 s and to 30 at
    // 0.17 s, so that one mesh looks like several strokes.
    static const AnimationClip flicker =
        AnimationClip("Flicker", 0.32F)
            .Scale("", {{0, {1.3F, 1, 1.3F}},
                        {0.16F, kOne, Flow::Linear},
                        {0.3F, {0.3F, 1, 0.3F}, Flow::EaseIn},
                        {0.31F, kZero, Flow::Jump}})
            .Rotation("", {{0, kZero}, {0.08F, {0, 170, 0}, Flow::Jump}, {0.17F, {0, 30, 0}, Flow::Jump}});
    root.Add<LightningExplosionVFX>();
    fx::OneShot(root);
    MeshRenderer& bolt = AddModel(root, MeshOf("skill/bolt"), kZero, ShadowMode::Off);
    // Unlit, so that the scene's light and shade do not dull the bolt.
    bolt.material.shading = Shading::Unlit;
    bolt.gameObject->Add<ClipPlayer>().playOnEnable = &flicker;
    fx::Emitter(root,
                {.burst = 1,
                 .lifetime = 0.35F,
                 .size = 3,
                 .color = kStorm.WithAlpha(0.7F),
                 .fadeOut = 0.8F,
                 .facing = Facing::Upright,
                 .stretch = 5,
                 .additive = 1},
                {0, 5, 0});
    fx::Scorch(root, kCharcoal, 2.2F, 2);
    fx::ShockRing(root, kStorm, 3.8F);
    fx::Flash(root, kStorm, 2.6F, 0.2F);
    fx::Aim(fx::Sparks(root, kStorm, 16, 1.8F), kUp, 80);
    fx::LightBurst(root, kStorm, 6, 0.3F);
}

void BuildBoomerang(GameObject& root) {
    root.layer = layers::kThrownShot;
    root.Add<SphereCollider>(0.6F).SetTrigger();
    GameObject& model = *AddModel(root, MeshOf("skill/boomerang")).gameObject;
    root.Add<BoomerangProjectile>().boomerangModel = &model;
    // One trail for each tip, at x of -0.67 and 0.67. They hang on the model and so draw its spin,
    // while the wide trail below hangs on the root and draws the path.
    for (const float side : {-1.F, 1.F}) {
        fx::Trail(model, kSoul, 0.3F, 0.2F).gameObject->SetLocalPosition({side * 0.67F, 0, -0.38F});
    }
    fx::Trail(root, kSoul.WithAlpha(0.4F), 1.3F, 0.4F);
    fx::GroundGlow(root, kSoul);
}

void BuildAxe(GameObject& root) {
    root.layer = layers::kProjectile;
    auto& axe = root.Add<ThrowingAxeProjectile>();
    axe.collider = &root.Add<SphereCollider>(0.42F).SetTrigger();
    axe.meshRenderer = &AddModel(root, MeshOf("skill/axe"), kZero, ShadowMode::Off);
    axe.model = axe.meshRenderer->gameObject;
    // Tilted, or the camera above would often see only its edge.
    axe.model->SetLocalEuler({0, 0, -55});
    // The faint trail on the root marks the flight. The narrower one on the model is set away from
    // its centre, so it traces the turning blade.
    fx::Trail(root, kFrost.WithAlpha(0.45F), 0.9F, 0.28F);
    fx::Trail(*axe.model, kWhite.WithAlpha(0.7F), 0.5F, 0.22F).gameObject->SetLocalPosition({0, 0.55F, 0.55F});
}

void BuildFloatingGunBullet(GameObject& root) {
    auto& bullet = root.Add<FloatingGunProjectile>();
    AddProjectileTrigger(root, bullet, 0.2F);
    // The bullet has no mesh: its model is a glow of 1.2 with a white one of 0.55 inside it, which
    // gives it a bright core.
    bullet.model = fx::Glow(root, kSoul, 1.2F).gameObject;
    fx::Glow(*bullet.model, kWhite, 0.55F);
    fx::Trail(root, kSoul, 0.36F, 0.18F);
}

}  // namespace

void AddSkills(Game& game) {
    game.specialSkillSpawner = &game.gameObject->AddChild("SpecialSkillSpawner").Add<SpecialSkillSpawner>();
    // Under the player's object, so the origin moves with the character.
    game.playerBehaviour->gameObject->AddChild("DynamiteOrigin").Add<DynamyteRecharger>();

    game.bulletPool->AddMembers("Dynamite", 3, BuildDynamite);
    game.bulletPool->AddMembers("GatheringStorm", 5, BuildGatheringStorm);
    game.bulletPool->AddMembers("Boomerang", 1, BuildBoomerang);
    game.bulletPool->AddMembers("Axe", 6, BuildAxe);
    game.bulletPool->AddMembers("FloatingGunBullet", 3, BuildFloatingGunBullet);
    game.vfxPool->AddMembers("Marker", 10, BuildMarker);
    game.vfxPool->AddMembers("DynamiteExplosion", 3, BuildDynamiteExplosion);
    game.vfxPool->AddMembers("Lightning", 5, BuildLightning);
}

}  // namespace game::content
