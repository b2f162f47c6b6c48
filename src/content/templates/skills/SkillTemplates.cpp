/*
 * Builds the skills' own objects and registers each as a template named "skill/" and its id.
 * Skills that strike round the character get a child effect, which starts switched off and is
 * handed to the skill by pointer. Orbs and the floating gun are built as visible models, and
 * skills with nothing to show get only their component. RegisterSkills is the entry: it registers
 * the meshes first, since the builders look them up by name.
 */
#include "app/data/DatabaseConfig.h"
#include "app/frame/App.h"
#include "combat/skills/AreaSkills.h"
#include "combat/skills/AxeSkill.h"
#include "combat/skills/BoomerangSkill.h"
#include "combat/skills/GunSkills.h"
#include "combat/skills/LightningSkill.h"
#include "combat/skills/OrbSkill.h"
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "content/models/skills/SkillMeshes.h"
#include "content/templates/skills/Skills.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"

namespace game::content {
namespace {

using namespace palette;

/// A child that plays once each time the skill switches it on.
GameObject& AddDamageEffect(GameObject& root) {
    GameObject& effect = root.AddChild("Effect");
    // Switched off before the callers add their emitters, so nothing plays while the skill is
    // being built.
    effect.SetActive(false);
    fx::OneShot(effect);
    return effect;
}

/// A ring on the ground that shows how far the skill reaches.
void AddReachRing(GameObject& effect, float radius, Color color, float seconds) {
    // The size is a width, so it is twice the radius and a little more: a radius of 3 gives 6.3.
    // Being local, the ring stays with the effect as it moves.
    fx::Emitter(effect,
                {.burst = 1,
                 .lifetime = seconds,
                 .size = 2.1F * radius,
                 .color = color,
                 .fadeIn = 0.25F,
                 .shape = SpriteShape::SoftRing,
                 .facing = Facing::Ground,
                 .additive = 0.8F,
                 .local = true},
                {0, -0.17F, 0});
}

// Three showers share one timing: arrows that fall, arrows that stand in the ground, and stars
// where they land. The later two wait for kLanding, so changing the fall time shifts them too.
void BuildArrowRain(GameObject& root) {
    using Skill = ArrowRainCharacterSkill;
    // The arrows set out from here and fly along -kStart, so their middle line ends at the
    // effect's origin.
    constexpr Vec3 kStart{-1.5F, 8, 0};
    constexpr float kShower = 0.4F;  // seconds
    constexpr float kArrowsPerSecond = 100;
    // A little short of the skill's fall time, so the arrows are seen to land just before it is
    // up.
    constexpr float kLanding = Skill::kFallTime - 0.05F;
    GameObject& effect = AddDamageEffect(root);
    root.Add<Skill>().damageEffect = &effect;

    // A rate of 100 for 0.4 s makes about 40 arrows, scattered over a flat disc of the skill's
    // radius. The path is about 8.14 long, and dividing it by kLanding gives the speed at which an
    // arrow arrives just as its life ends.
    ParticleStyle arrows{.rate = kArrowsPerSecond,
                         .duration = kShower,
                         .radius = Skill::kRadius,
                         .flat = true,
                         .direction = -kStart,
                         .spread = 2,
                         .speed = Length(kStart) / kLanding,
                         .lifetime = kLanding,
                         .size = 1.5F,
                         .facing = Facing::Velocity,
                         .mesh = MeshOf("skill/arrow")};
    fx::Emitter(effect, arrows, kStart);
    // Those that stick in the ground: all but at rest, since their motion is what aims them.
    arrows.delay = kLanding;
    // The style is reused, so rate, duration and radius carry over: about 40 arrows stand where
    // about 40 fell. The wider spread makes them lean at different angles.
    arrows.spread = 12;
    // In the longest life of 0.9 s an arrow creeps less than 0.05, too little to notice.
    arrows.speed = 0.05F;
    arrows.lifetime = {0.6F, 0.9F};
    arrows.size = 1;
    arrows.endSize = 0.3F;
    fx::Emitter(effect, arrows, {0, -0.3F, 0});

    // Half the arrows' rate for the same time, so about 20 stars, one for every two arrows.
    fx::Emitter(effect, {.rate = kArrowsPerSecond / 2,
                         .delay = kLanding,
                         .duration = kShower,
                         .radius = Skill::kRadius,
                         .flat = true,
                         .lifetime = 0.25F,
                         .size = 0.7F,
                         .endSize = 0,
                         .color = kHeal,
                         .otherColor = kWhite,
                         .shape = SpriteShape::Star,
                         .additive = 0.6F});
    AddReachRing(effect, Skill::kRadius, kHeal.WithAlpha(0.4F), 1.1F);
}

void BuildLightRadiation(GameObject& root) {
    using Skill = LightRadiationSpecialSkill;
    constexpr Color kLamplight = Color::Hex(0xFFE08A);
    GameObject& effect = AddDamageEffect(root);
    root.Add<Skill>().damageEffect = &effect;

    // The ring is a little wider than the skill's full reach, and it is made local so that it
    // stays with the effect.
    fx::ShockRing(effect, kLamplight.WithAlpha(0.8F), 2.1F * Skill::kRadius, 2.5F * Skill::kSpreadTime).style.local =
        true;
    fx::Emitter(effect,
                {.burst = 18,
                 .flat = true,
                 .speed = {9, 15},
                 .lifetime = 0.4F,
                 .drag = 3.5F,
                 .size = {0.22F, 0.36F},
                 .color = kLamplight,
                 .shape = SpriteShape::Spark,
                 .facing = Facing::Velocity,
                 .stretch = 7,
                 .additive = 0.8F,
                 .local = true},
                {0, 0.5F, 0});
    // The glints wait until the light has spread. The two lines below then scatter them over the
    // whole disc that the skill covers, instead of round its centre.
    ParticleSystem& glints = fx::Delayed(fx::Sparkle(effect, kLamplight, 14), Skill::kSpreadTime);
    glints.style.radius = Skill::kRadius;
    glints.style.flat = true;
    fx::LightBurst(effect, kLamplight, 2 * Skill::kRadius, 0.6F);
}

// The type parameter is the component that deals this orb's damage. The orb is returned so that
// the caller can add the effects of its own element.
template <class Orb>
GameObject& AddOrb(GameObject& root, Vec3 place, std::string_view mesh, Color color) {
    GameObject& orb = *AddModel(root, MeshOf(mesh), place, ShadowMode::Off).gameObject;
    orb.layer = layers::kEnemySensor;
    orb.Add<SphereCollider>(0.55F).SetTrigger();
    orb.Add<Orb>();
    fx::Glow(orb, color.WithAlpha(0.6F), 2.2F);
    fx::GroundGlow(orb, color);
    fx::Trail(orb, color.WithAlpha(0.85F), 0.85F, 0.7F);
    return orb;
}

void BuildOrbs(GameObject& root) {
    constexpr float kOrbit = 2.4F;
    auto& skill = root.Add<RotatingCharacterOrbSpecialSkill>();
    // The skill turns about the root itself. Both orbs are children of it, at 2.4 on either side,
    // so they stay opposite each other and 4.8 apart.
    skill.origin = &root;
    skill.rotationSpeed = 150;
    fx::Flames(AddOrb<FireDamageOrb>(root, kRight * kOrbit, "skill/fire_orb", kFire), 0.7F);
    fx::Looping(fx::Sparkle(AddOrb<FrostDamageOrb>(root, kRight * -kOrbit, "skill/frost_orb", kFrost), kFrost, 0, 0.6F),
                14);
}

const AnimatorController& FloatingGunController() {
    // Built once by the lambda on the first call and then shared by all floating guns.
    static const AnimatorController controller = [] {
        AnimatorController made;
        AnimatorLayer& layer = made.AddLayer();
        layer.State("Hover", AnimationClip("Hover", 1.4F, Wrap::Loop)
                                 .Offset("Body", {{0, kZero}, {0.7F, {0, 0.12F, 0}}, {1.4F, kZero}}));
        layer
            .State("Kick", AnimationClip("Kick", 0.3F)
                               .Offset("Body", {{0, kZero}, {0.05F, {0, 0.05F, -0.28F}, Flow::EaseOut}, {0.3F, kZero}})
                               .Rotation("Body", {{0, kZero}, {0.06F, {-28, 0, 0}, Flow::EaseOut}, {0.3F, kZero}}))
            .Then("Hover");
        // A shot can start the kick from any state, and the kick returns to hovering by itself
        // when it is over.
        layer.FromAnyState("Kick", {Triggered("Shoot")}, 0);
        return made;
    }();
    return controller;
}

void AddWings(GameObject& body) {
    // Both wings use one mesh, and the left is turned over by its angle instead of being mirrored.
    // Each left angle is 180 less the right one: 40 pairs with 140, and -15 with 195. Change one
    // side and the other must follow.
    static const AnimationClip flap =
        AnimationClip("Flap", 0.3F, Wrap::Loop)
            .Rotation("Right", {{0, {0, 0, 40}}, {0.15F, {0, 0, -15}}, {0.3F, {0, 0, 40}}})
            .Rotation("Left", {{0, {0, 0, 140}}, {0.15F, {0, 0, 195}}, {0.3F, {0, 0, 140}}});
    // The names must match those in the clip, which finds the wings by them.
    AddModel(body, MeshOf("skill/wing"), {0.1F, 0.08F, -0.08F}, ShadowMode::Off).gameObject->name = "Right";
    AddModel(body, MeshOf("skill/wing"), {-0.1F, 0.1F, -0.08F}, ShadowMode::Off).gameObject->name = "Left";
    body.Add<ClipPlayer>().playOnEnable = &flap;
}

void BuildFloatingGun(GameObject& root) {
    auto& skill = root.Add<FloatingGunCharacterSpecialSkill>();
    // Takes the first gun in the database, so the list must be loaded and must not be empty when
    // this runs.
    skill.gunConfig = &App::Database->guns.front();
    skill.gunHolder = &root.AddChild("Holder");
    skill.gunModel = &skill.gunHolder->AddChild("Gun");
    // The muzzle stands beside the body and not under it, so neither the kick nor the body's scale
    // of 1.3 moves the point where bullets start.
    skill.bulletSpawnTransform = &skill.gunModel->AddChild("Muzzle");
    skill.bulletSpawnTransform->SetLocalPosition({0, 0, 0.8F});
    GameObject& body = skill.gunModel->AddChild("Body");
    body.Add<MeshRenderer>(MeshOf("skill/winged_gun"));
    body.SetLocalScale(1.3F);
    fx::GroundGlow(body, kSoul, 1.8F);
    // The wings hang on the body, so they hover and kick with it while they flap.
    AddWings(body);
    fx::Motes(body, kSoul, 5, 0.4F).style.direction = -kUp;
    // The animator sits on the gun because its clips move the child named "Body".
    skill.animator = &skill.gunModel->Add<Animator>(FloatingGunController());
}

// For skills whose object needs no model or effect of its own.
template <class Skill>
void BuildUnseen(GameObject& root) {
    root.Add<Skill>();
}

}  // namespace

void RegisterSkills() {
    RegisterSkillMeshes();
    const auto add = [](std::string_view id, void (*build)(GameObject&)) {
        // The factory keeps its own copy of the function pointer, since add's parameter is gone
        // once add returns. The id "orbs" becomes "skill/orbs".
        Assets<Template>::Register(fmt::format("skill/{}", id), [build] { return Template(build); });
    };
    add("bullet_circle", BuildUnseen<BulletCircleSpecialSkill>);
    add("throwing_axes", BuildUnseen<ThrowingAxeCharacterSpecialSkill>);
    add("arrow_rain", BuildArrowRain);
    add("boomerang", BuildUnseen<BoomerangCharacterSpecialSkill>);
    add("light_radiation", BuildLightRadiation);
    add("floating_gun", BuildFloatingGun);
    add("orbs", BuildOrbs);
    add("lightning", BuildUnseen<LightningStrikeCharacterSpecialSkill>);
}

}  // namespace game::content
