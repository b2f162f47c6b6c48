/*
 * Builds the campfire: a solid prop that blocks walking, a fire on top, a ring that shows the
 * reach, and spots for floating texts. AddFire makes the flames and the light as two separate
 * objects and returns both, so the campfire's behaviour can control them independently. Two
 * looping clips bring the fire to life, one by turning and stretching the flame mesh, the other by
 * changing the light's range.
 */
#include "content/templates/island/Campfire.h"

#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/island/CampMeshes.h"
#include "content/models/island/Hex.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavFootprint.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "screens/worldwidgets/ResourceAdditionGroupInfo.h"
#include "world/resources/CampfireBehaviour.h"

namespace game::content {
namespace {

// Shared by the collider and the navigation obstacle, so that paths go around the same circle that
// stops a body.
constexpr float kPitRadius = 0.75F;
constexpr float kInteractRadius = 3;
constexpr float kLightRange = 11;
constexpr int kTextSpots = 6;

const AnimationClip& FlameDance() {
    // Built once and kept for the whole run, because the clip players hold its address. A full
    // linear turn and equal first and last scales make the loop seamless.
    static const AnimationClip clip = AnimationClip("FlameDance", 1.4F, Wrap::Loop)
                                          .Rotation("Flame", {{0, kZero}, {1.4F, {0, 360, 0}, Flow::Linear}})
                                          .Scale("Flame", {{0, kOne},
                                                           {0.2F, {0.9F, 1.2F, 0.9F}},
                                                           {0.42F, {1.08F, 0.88F, 1.05F}},
                                                           {0.6F, {0.95F, 1.1F, 0.95F}},
                                                           {0.85F, {1.05F, 0.92F, 1.08F}},
                                                           {1.1F, {0.88F, 1.25F, 0.9F}},
                                                           {1.4F, kOne}});
    return clip;
}

// The campfire's rules own the light's intensity, so the flicker is in its reach.
const AnimationClip& Flicker() {
    // The keys are shares of kLightRange: 1.05 gives a range of 11.55, and 0.96 gives 10.56. The
    // empty path stands for the object that plays the clip, so that object must carry the Light.
    static const AnimationClip clip =
        AnimationClip("Flicker", 1.9F, Wrap::Loop)
            .Value("", [](GameObject& lamp, float share) { lamp.Get<Light>()->range = kLightRange * share; },
                   {{0, 1},
                    {0.2F, 1.04F},
                    {0.5F, 0.96F},
                    {0.7F, 1.02F},
                    {1, 0.97F},
                    {1.25F, 1.05F},
                    {1.6F, 0.98F},
                    {1.9F, 1}});
    return clip;
}

}  // namespace

Fire AddFire(GameObject& parent) {
    GameObject& flames = parent.AddChild("Flames");
    flames.SetLocalPosition({0, 0.15F, 0});
    // The tracks of FlameDance look for a child of this name. Under another name the flame would
    // stand still.
    AddModel(flames, FlameMesh(), kZero, ShadowMode::Off).gameObject->name = "Flame";
    flames.Add<ClipPlayer>().playOnEnable = &FlameDance();
    fx::At(fx::Flames(flames, 0.9F), {0, 0.45F, 0}).style.rate = 12;
    fx::At(fx::Smoke(flames, palette::kSmoke.WithAlpha(0.7F), 2.5F, 1.2F), {0, 1.5F, 0});
    fx::Glow(flames, palette::kFire.WithAlpha(0.3F), 3).gameObject->SetLocalPosition({0, 0.8F, 0});

    // A sibling of the flames and not their child, so hiding the flames leaves the light to be
    // dimmed on its own.
    GameObject& lamp = parent.AddChild("Light");
    lamp.SetLocalPosition({0, 1.7F, 0});
    auto& light = lamp.Add<Light>(LightType::Point, Color::Hex(0xC8763A), 0.8F, kLightRange);
    lamp.Add<ClipPlayer>().playOnEnable = &Flicker();
    return {&flames, &light};
}

void AddCampfire(GameObject& parent) {
    GameObject& root = parent.AddChild("Campfire");
    root.layer = layers::kProp;
    root.Add<CylinderCollider>(kPitRadius, 2.F);
    root.Add<NavObstacle>(kPitRadius);

    auto& campfire = root.Add<CampfireBehaviour>();
    const Fire fire = AddFire(root);
    campfire.renderHolder = fire.flames;
    campfire.light = fire.light;
    campfire.interactRadius = kInteractRadius;

    GameObject& ring = root.AddChild("Range");
    ring.SetLocalPosition({0, 0.07F, 0});
    // The sprite's size is a width, so the radius of 3 is doubled to 6 to make the ring match the
    // interaction range.
    campfire.areaHighlight = &ring.Add<SpriteRenderer>(SpriteShape::Ring, Vec2(2 * kInteractRadius),
                                                       kWhite.WithAlpha(0.04F), Facing::Ground);
    campfire.areaHighlight->thickness = 0.14F;

    campfire.resourceAdditionGroupInfo = &root.Add<ResourceAdditionGroupInfo>();
    for (int i = 0; i < kTextSpots; ++i) {
        GameObject& spot = root.AddChild("TextSpot");
        // The first spot is the centre, the other five lie 1.2 out. Steps of 137.5 degrees put
        // them at 137.5, 275, 52.5, 190 and 327.5, so neighbours are at least 52.5 degrees apart
        // and spots used one after the other are far from each other.
        spot.SetLocalPosition(hex::Polar(137.5F * float(i), i == 0 ? 0 : 1.2F));
        campfire.resourceAdditionGroupInfo->possiblePositions.push_back({true, &spot});
    }
}

}  // namespace game::content
