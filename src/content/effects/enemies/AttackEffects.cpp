/*
 * Builds the enemies' attacks and their impacts, and hands one builder for each to the pools. A
 * builder gets a root, puts on it the component that runs the attack, adds triggers where the
 * attack has them, and hangs the looks on children made with the effect kit. Pointers to those
 * children are stored in the component where it has fields for them. Since the roots are pooled,
 * anything that runs over time has to start afresh when it is switched on.
 */
#include "combat/enemies/attacks/EnemyProjectileBehaviour.h"
#include "combat/enemies/attacks/FrostExplosionArea.h"
#include "combat/enemies/attacks/LineAOEVisual.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/effects/enemies/EffectMeshes.h"
#include "content/effects/enemies/EnemyEffects.h"
#include "content/models/enemies/EnemyMeshes.h"
#include "engine/physics/Collider.h"

namespace game::content {
namespace {
using namespace enemy_colors;

// The strips, the rows of rock and the trigger are all measured from this, so the mark and the
// area that hits change together.
constexpr Vec2 kSmashArea{1.9F, 7.5F};  // width and length
constexpr float kFrostRadius = 2.3F;

// The root carries the behaviour and the collider, and what is seen hangs on one child, so the
// looks can be handled apart from the shot. The collider and the stone share the radius 0.24 and
// should change together.
void ThrownShot(GameObject& root) {
    root.layer = layers::kThrownShot;
    auto& shot = root.Add<EnemyProjectileBehaviour>();
    shot.bulletSpeed = 4.6F;
    shot.mainCollider = &root.Add<SphereCollider>(0.24F).SetTrigger();

    GameObject& flight = root.AddChild("Flight");
    shot.particleSystemObject = &flight;
    const Mesh* stone = MeshOf("fx/thrown_shot", [](MeshKit& kit) {
        kit.Blob(kOne * 0.24F, Lerp(kThrowerLight, kWhite, 0.45F)).Mottle(0.2F).Glow();
    });
    AddModel(flight, stone, kZero, ShadowMode::Off);
    fx::Glow(flight, kThrowerLight, 1.5F);
    fx::Trail(flight, kThrowerLight, 0.45F, 0.35F);
    fx::Motes(flight, kThrowerLight, 18, 0.4F);
    // The pool of light below tells the player where over the ground it is.
    flight.Add<Decal>(SpriteShape::SoftDisc, Vec2(1.3F), kThrowerLight.WithAlpha(0.5F)).additive = 0.8F;
}

// Nothing here loops, so OneShot can end it: the sparks last longest, at most 0.45 seconds.
void ShotImpact(GameObject& root) {
    root.Add<EnemyProjectileImpactVFX>();
    fx::OneShot(root);
    fx::Flash(root, kThrowerLight, 1.1F, 0.16F);
    fx::Sparks(root, kThrowerLight, 9);
}

/// A strip on the ground that starts at its object and runs along the object's y axis.
SpriteRenderer& Strip(GameObject& parent, SpriteShape shape, Color color) {
    auto& strip = parent.AddChild("Strip").Add<SpriteRenderer>(shape, kSmashArea, color);
    // The turn about x lays the sprite flat, so its y axis runs along the ground. With the pivot
    // in the middle of the near edge, scaling y makes the strip grow away from the object and not
    // both ways from its centre.
    strip.gameObject->SetLocalPose({0, 0.04F, 0}, Euler(90, 0, 0));
    strip.pivot = {0.5F, 0};
    return strip;
}

/// Rock bursts from the ground in rows, each as the shock reaches it.
void SmashShock(GameObject& shock, float seconds) {
    constexpr int kRows = 5;
    fx::At(fx::ShockRing(shock, palette::kFire, 4.5F), {0, 0.08F, 1.2F});
    for (int row = 0; row < kRows; ++row) {
        // Runs from 0.14 for the first row to 0.94 for the last. It must stay at or below 1, or
        // the root in the delay would be taken of a negative number.
        const float along = (float(row) + 0.7F) / kRows;
        const Vec3 place{0, 0, kSmashArea.y * along * 0.95F};
        // Solves the ease-out 1 - (1 - t)² for t, the moment the shock has come this far. The
        // first row bursts after 0.07 of the time and the last after 0.76, so the rows follow
        // faster at first and slower at the end.
        const float delay = seconds * (1 - std::sqrt(1 - along));  // the trigger grows with an ease-out
        fx::Emitter(shock,
                    {.burst = 4,
                     .delay = delay,
                     .box = {kSmashArea.x * 0.75F, 0, kSmashArea.y / kRows},
                     .lifetime = {0.7F, 0.95F},
                     .size = {0.8F, 1.4F},
                     .endSize = 0,
                     .growIn = 0.08F,
                     .color = Color::Hex(0xC79A76),
                     .otherColor = palette::kRock,
                     .mesh = SpikeClusterMesh()},
                    place);
        fx::Delayed(fx::At(fx::Puff(shock, palette::kDust, 3, 1.3F), place), delay);
        fx::Delayed(fx::At(fx::Debris(shock, palette::kEarth, 4, 1.4F), place), delay);
    }
}

void SmashLine(GameObject& root) {
    auto& line = root.Add<LineAOEVisual>();
    line.aoeBaseObject = &root.AddChild("Area");
    line.fillSprite = &Strip(*line.aoeBaseObject, SpriteShape::Rectangle, Color::Hex(0x8C0F0C));
    line.fillSprite->additive = 0.42F;
    line.fillTransform = line.fillSprite->gameObject;
    line.baseSprite = &Strip(*line.aoeBaseObject, SpriteShape::Frame, palette::kDanger);
    line.baseSprite->thickness = 0.12F;

    line.particleSystemObject = &root.AddChild("Shock");
    // Off from the start, so the bursts wait until the shock is switched on and don't play along
    // with the warning mark.
    line.particleSystemObject->SetActive(false);
    // The expand time is read once, here, to work out the delays. Changing it on the component
    // later would leave the rocks on the old timing.
    SmashShock(*line.particleSystemObject, line.aoeExpandTime);

    // The box is 1.3 wide and 7.2 long. Its centre lies at 3.6, so it begins at the object like
    // the strips and ends 0.3 short of their far edge.
    GameObject& trigger = root.AddChild("Trigger");
    trigger.layer = layers::kPlayerSensor;
    // Narrower than the mark by the character's own girth: whoever stands outside the mark is safe.
    trigger.Add<BoxCollider>(Vec3{kSmashArea.x - 0.6F, 2, kSmashArea.y - 0.3F}, Vec3{0, 1, kSmashArea.y / 2 - 0.15F})
        .SetTrigger();
    line.lineAOECollider = &trigger.Add<LineAOECollider>();
}

void Blast(GameObject& root) {
    root.Add<EnemyExplosionVFX>();
    fx::OneShot(root);
    fx::Explosion(root, 2);
    fx::At(fx::Debris(root, Color::Hex(0xF28A30), 10, 2), kUp * 0.8F);
}

/// Opens the zone's looks at once, and melts them in its last moments.
class FrostBloom : public Component {
public:
    // The zone is pooled, so the age has to go back to zero on each use, or it would come back
    // already melted.
    void OnEnable() override { age = 0; }
    void OnLateFrame() override {
        age += Time::Delta();
        // Stays 0 until 0.4 seconds before the end of the lifetime and reaches 1 at the end.
        // Halfway, at 0.5, the scale is 1 - 0.25 = 0.75, so the ice goes slowly at first and then
        // fast.
        const float melted = Clamp01((age - FrostExplosionArea::kLifetime + 0.4F) / 0.4F);
        gameObject->SetLocalScale(Evaluate(Ease::OutBack, Clamp01(age / 0.25F)) * (1 - melted * melted));
    }

private:
    float age = 0;
};

// The trigger sits on the root and has a radius of 2, a little inside the ice that is seen.
// FrostBloom scales its own object, so it sits on the ice child: on the root it would shrink the
// trigger too. The motes loop, so particles running out can't mark the end of the zone.
void FrostZone(GameObject& root) {
    root.layer = layers::kPlayerSensor;
    root.Add<FrostExplosionArea>();
    root.Add<CylinderCollider>(kFrostRadius - 0.3F, 2.F, kUp).SetTrigger();

    GameObject& ice = root.AddChild("Ice");
    ice.Add<FrostBloom>();
    ice.Add<Decal>(SpriteShape::Disc, Vec2(kFrostRadius * 2), Color::Hex(0x74C4FF, 0.55F));
    ice.Add<Decal>(SpriteShape::Ring, Vec2(kFrostRadius * 2), Color::Hex(0xD8F4FF, 0.75F));
    AddModel(ice, FrostFieldMesh(kFrostRadius), kZero, ShadowMode::Off);
    fx::Motes(root, palette::kFrost, 6, kFrostRadius * 1.8F);
    fx::At(fx::Frost(root, 14, 2), kUp * 0.5F);
    fx::At(fx::Flash(root, kCrawlerLight, 2.6F, 0.18F), kUp * 0.7F);
    fx::ShockRing(root, palette::kFrost, kFrostRadius * 2.4F);
}
}  // namespace

void AddEnemyAttacks(GameObjectPool& bullets, GameObjectPool& effects) {
    bullets.AddMembers("EnemyProjectile", 1, ThrownShot);
    effects.AddMembers("EnemyProjectileImpact", 2, ShotImpact);
    effects.AddMembers("SmashLine", 1, SmashLine);
    effects.AddMembers("EnemyExplosion", 1, Blast);
    effects.AddMembers("FrostZone", 1, FrostZone);
}

}  // namespace game::content
