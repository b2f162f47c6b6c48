/*
 * Builds the effects that surround the player, from the counter blast and running dust to frost
 * footprints and the crowd pointer. The Build functions fill a root of their own, while the Add
 * functions attach to the character. Most of them only set up emitters and sprites; CrowdPointer
 * also has logic of its own, and each frame it counts the enemies near the character and sizes,
 * turns and bobs the model that AddCrowdPointer hands it.
 */
#include "content/effects/player/PlayerEffects.h"

#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/FootstepSwapper.h"
#include "combat/player/GraplingRope.h"
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game::content {
namespace {
using namespace palette;
constexpr float kFootprintSeconds = 10;

// One tilted crystal is moved out along z and repeated, which gives a ring of five that lean
// outwards. Jitter follows Around, so each copy is roughened differently. The frozen foot and the
// footprint share the mesh.
const Mesh* IceCrystals() {
    return MeshOf("player/ice_crystals", [](MeshKit& kit) {
        kit.Cone(0.07F, 0.3F, kFrost, 4)
            .Gradient(kFrost, kWhite)
            .Rotate(28, 0, 0)
            .At(0, 0, 0.1F)
            .Around(5)
            .Jitter(0.025F)
            .Glow(0.5F);
    });
}

class CrowdPointer : public Component {
public:
    // Keeps a plain pointer and does not own the object, which must live as long as this
    // component.
    explicit CrowdPointer(GameObject& shown) : model(&shown) {}

    void OnFrame() override {
        // The current game and its enemy manager are used unchecked, so both must exist while this
        // runs.
        const auto near = std::ranges::count_if(Game::Current()->enemyManager->aliveEnemies, [&](const auto& enemy) {
            return Distance(enemy->Position(), Position()) < kCrowdRadius;
        });
        // Stays at zero while five or more enemies are within the radius, and otherwise counts the
        // seconds since then.
        sinceCrowded = near >= kCrowd ? 0 : sinceCrowded + Time::Delta();
        // The size moves by 6 a second, so the pointer opens or closes in about a sixth of a
        // second. Once the crowd thins it stays open for kLinger and then shrinks; the clamp holds
        // it between hidden and full size.
        size = Clamp01(size + (sinceCrowded < kLinger ? kPopSpeed : -kPopSpeed) * Time::Delta());
        age += Time::Delta();
        model->SetLocalScale(size);
        // Set again each frame, so that the pointer keeps facing the camera however the character
        // turns.
        model->SetRotation(Euler(kCameraPitch, 0, 0));
        // Bobs between 3.85 and 4.15 above the character, about once a second.
        model->SetLocalPosition(kUp * (kHeight + 0.15F * std::sin(age * 6)));
    }

private:
    static constexpr int kCrowd = 5;
    static constexpr float kCrowdRadius = 3.5F;
    static constexpr float kLinger = 1;  // seconds, so that it does not blink as the crowd shifts
    static constexpr float kPopSpeed = 6;
    static constexpr float kHeight = 4;  // clear of the damage numbers
    static constexpr float kCameraPitch = 53;

    GameObject* model;
    // Starts at the limit, which the strict comparison counts as expired, so the pointer stays
    // hidden until a first crowd forms.
    float sinceCrowded = kLinger;
    float size = 0;
    float age = 0;
};
}  // namespace

void BuildCounterBlast(GameObject& root) {
    fx::OneShot(root);
    fx::At(fx::Flash(root, kDanger, 3.2F, 0.16F), kUp);
    fx::At(fx::ShockRing(root, kCream, 12, 0.32F), kUp * 0.15F);
    // The smaller ring follows 0.05 later and lies 0.03 lower, so the two never share a plane.
    fx::At(fx::Delayed(fx::ShockRing(root, kDanger, 8, 0.36F), 0.05F), kUp * 0.12F);
    fx::At(fx::Sparks(root, kFlame, 14, 2), kUp);
    fx::Emitter(root,
                {.burst = 18,
                 .radius = 0.6F,
                 .flat = true,
                 .speed = {9, 13},
                 .lifetime = {0.35F, 0.5F},
                 .drag = 3.5F,
                 .size = {0.4F, 0.65F},
                 .endSize = 1.8F,
                 .color = kDust.WithAlpha(0.55F),
                 .shape = SpriteShape::Puff,
                 .lit = true},
                kUp * 0.3F);
}

void BuildFrozenFoot(GameObject& root) {
    AddModel(root, IceCrystals(), {0, -0.09F, 0.04F}, ShadowMode::Off);
    fx::Motes(root, kFrost, 10, 0.5F);
}

void AddRunningDust(GameObject& character) {
    // Dust is emitted by distance, not time: five units of running give about nine puffs, and
    // standing still gives none.
    fx::Emitter(character,
                {.ratePerUnit = 1.8F,
                 .loop = true,
                 .maxParticles = 12,
                 .radius = 0.15F,
                 .flat = true,
                 .spread = 50,
                 .speed = {0.2F, 0.5F},
                 .lifetime = {0.35F, 0.5F},
                 .size = {0.16F, 0.26F},
                 .endSize = 2,
                 .color = kDust.WithAlpha(0.45F),
                 .fadeOut = 0.8F,
                 .shape = SpriteShape::Puff,
                 .lit = true},
                {0, 0.1F, -0.2F});
}

void AddCrowdPointer(GameObject& character) {
    const Mesh* mesh = MeshOf("player/crowd_pointer", [](MeshKit& kit) {
        // The larger dark triangle shows as an outline round the blue one. The gap of 0.02 in z
        // keeps the two faces from flickering through each other.
        kit.Triangle({0, -0.12F, 0.02F}, {-0.56F, 0.76F, 0.02F}, {0.56F, 0.76F, 0.02F}, kNight).TwoSided();
        kit.Triangle({0, 0.04F, 0}, {-0.4F, 0.67F, 0}, {0.4F, 0.67F, 0}, Color::Hex(0x5CDCFF)).TwoSided();
        kit.All().Glow();
    });
    GameObject& model = *AddModel(character, mesh, kZero, ShadowMode::Off).gameObject;
    // Hidden at once, so that the model is not seen at full size before the component's first
    // frame.
    model.SetLocalScale(0);
    character.Add<CrowdPointer>(model);
}

void BuildManualAimMark(GameObject& root) {
    root.Add<SpriteRenderer>(SpriteShape::Ring, Vec2{0.7F, 0.7F}, kGold, Facing::Camera).thickness = 0.06F;
    root.Add<SpriteRenderer>(SpriteShape::Disc, Vec2{0.13F, 0.13F}, kGold, Facing::Camera);
    root.Add<Decal>(SpriteShape::SoftDisc, Vec2{0.8F, 0.8F}, kGold.WithAlpha(0.4F));
}

void BuildRopeSnap(GameObject& root) {
    root.Add<RopeSnapVFX>();
    fx::OneShot(root);
    fx::Debris(root, kRope, 6, 0.6F);
    fx::Puff(root, kDust, 3, 0.5F);
}

void BuildFrostFootprint(GameObject& root) {
    // The footprint is more than a picture: it sits on the enemy sensor layer with a trigger
    // sphere that spans from 0.25 below the root to 0.85 above it.
    root.layer = layers::kEnemySensor;
    root.Add<PlayerFrostFootstepVFX>();
    root.Add<SphereCollider>(0.55F, kUp * 0.3F).SetTrigger();
    fx::OneShot(root);
    fx::Frost(root, 5, 0.7F);
    // A single particle is the frost patch, and its lifetime sets how long the patch lies there.
    // It is raised slightly so that it does not share a plane with the ground.
    fx::Emitter(root,
                {.burst = 1,
                 .lifetime = kFootprintSeconds,
                 .size = 1.5F,
                 .growIn = 0.02F,
                 .color = kFrost.WithAlpha(0.6F),
                 .fadeOut = 0.1F,
                 .shape = SpriteShape::Puff,
                 .facing = Facing::Ground,
                 .additive = 0.4F,
                 .local = true},
                kUp * 0.06F);
    // Enlarges the boot's crystals from 0.3 to about 0.51 long.
    AddModel(root, IceCrystals(), kZero, ShadowMode::Off).gameObject->SetLocalScale(1.7F);
}

}  // namespace game::content
