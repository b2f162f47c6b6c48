/*
 * Photographs the building blocks of the models and effects: solids, materials, sprite shapes and
 * particle effects. The build functions fill meshes that MeshOf keeps under a name, and
 * BuildSampler arranges them in front of a sea. The kit shot sets that scene up once for each
 * hour, goes on using the night stage for the sky, and ends with effects caught at several ages.
 * The last shot starts a run before it lays out the meshes.
 */
#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "engine/render/RenderSettings.h"
#include "shots/Studio.h"

namespace game::content {
namespace {

using namespace palette;

void BuildSolids(MeshKit& kit) {
    // Most parts are raised by about half their height, so that they rest on the ground instead of
    // being sunk into it.
    const std::array parts{kit.Box(kOne, kWood).At(0, 0.5F, 0),
                           kit.BevelBox(kOne, 0.15F, kRed).At(0, 0.5F, 0),
                           kit.TaperedBox(kOne, {0.5F, 0.5F}, kSteel).At(0, 0.5F, 0),
                           kit.Sphere(0.6F, kGold).At(0, 0.6F, 0),
                           kit.Blob(kOne * 0.6F, kLeaf, 0.1F, 1).At(0, 0.6F, 0),
                           kit.Rock(kOne * 0.7F, kRock).At(0, 0.4F, 0),
                           kit.Torus(0.5F, 0.2F, kBrass).At(0, 0.2F, 0),
                           kit.Extrude({{-0.5F, 0}, {0, 0.4F}, {0.5F, 0}, {0, 1.3F}}, 0.3F, kMystic).Glow(),
                           kit.Cylinder(0.5F, 1, kBark).PaintTop(kWoodLight),
                           kit.Cone(0.6F, 1.5F, kPine).Jitter(0.05F).ShadeGround(),
                           kit.Wedge(kOne, kRust),
                           kit.Tube({{0, 0, 0}, {0, 0.6F, 0}, {0.3F, 1.1F, 0}, {0.7F, 1.3F, 0}}, 0.3F, 0, kBone)};
    // Moves each part on from where it was built, into rows of six that are two units apart. Part
    // 0 lands at x -5 and z 3, and part 7 at x -3 and z 0.5.
    for (size_t i = 0; i < parts.size(); ++i) parts[i].At(float(i % 6) * 2 - 5, 0, i < 6 ? 3 : 0.5F);
}

/// Every solid, material mode and sprite shape, beside the sea.
void BuildSampler(GameObject& root) {
    AddModel(root, MeshOf("studio/solids", BuildSolids));
    const Mesh* sea = MeshOf("studio/sea", [](MeshKit& kit) { kit.Plane({200, 100}, kSea); });
    // The plane is 100 deep and centred at z 54.5, so its near edge lies at 4.5, just behind the
    // back row of solids. The lift of 0.03 keeps it from lying level with the ground.
    AddModel(root, sea, {0, 0.03F, 54.5F}, ShadowMode::Off).material.shading = Shading::Water;

    const Mesh* crate = MeshOf("studio/crate", [](MeshKit& kit) { kit.BevelBox(kOne * 1.2F, 0.1F, kWood); });
    // Each material sets a single field and leaves the others at their defaults, so each crate
    // shows one effect by itself. The six crates share one mesh.
    const std::array<Material, 6> materials{{{.shading = Shading::Unlit},
                                             {.shading = Shading::Additive},
                                             {.opacity = 0.5F},
                                             {.dissolveProgress = 0.35F},
                                             {.flashProgress = 0.7F},
                                             {.rim = 0.5F}}};
    for (size_t i = 0; i < materials.size(); ++i) {
        AddModel(root, crate, {float(i) * 2 - 5, 0.6F, -2}).material = materials[i];
    }
    // The loop includes Spark, so it relies on Spark being the last shape. Marks 1.1 wide at steps
    // of 1.3 leave 0.2 between neighbours.
    for (int i = 0; i <= int(SpriteShape::Spark); ++i) {
        GameObject& mark = root.AddChild("Decal");
        mark.SetPosition({float(i) * 1.3F - 5.8F, 0, -4});
        mark.Add<Decal>(SpriteShape(i), Vec2{1.1F, 1.1F}, kCream);
    }
}

SHOTS(kit) {
    for (const Hour hour : {Hour::Day, Hour::Night}) {
        // A stage is requested for each hour, so the sampler is built again under the root each
        // time.
        Harness& stage = studio.Stage(hour);
        BuildSampler(Harness::Root());
        studio.Look({0, 0, 1}, 16);
        if (hour == Hour::Night) {
            GameObject& fire = Harness::Root().AddChild("Fire");
            fire.SetPosition({0, 0.2F, 1.6F});
            fx::Flames(fire);
            fire.AddChild("Light").Add<Light>(LightType::Point, kFire, 3.F, 8.F).gameObject->SetLocalPosition(kUp);
        }
        stage.Run(1);
        studio.Shoot(hour == Hour::Day ? "day" : "night");
    }
    // From this low view the sea's far edge is about 118 away. Fog that is complete at 110 hides
    // it, so the water fades into the sky.
    Use<RenderSettings>().fogStart = 20;
    Use<RenderSettings>().fogEnd = 110;
    studio.Look(kUp, 14, 8);
    studio.Shoot("sky");

    // Each lambda is one group of effects, and the comma inside it starts two or three of them on
    // the same root. The list of times gives the ages at which they are shown.
    studio.EffectSheet(
        "blasts",
        {[](GameObject& root) { fx::Explosion(root, 1.8F); }, [](GameObject& root) { fx::Frost(root, 12, 2); },
         [](GameObject& root) { fx::Flames(root, 1.5F), fx::Smoke(root); }},
        {0.05F, 0.12F, 0.25F, 0.45F, 0.8F}, 5.5F);
    studio.EffectSheet("hits",
                       {[](GameObject& root) { fx::Sparks(root), fx::Flash(root); },
                        [](GameObject& root) { fx::Puff(root), fx::Debris(root, kWood); },
                        [](GameObject& root) { fx::Blood(root), fx::Leaves(root), fx::Sparkle(root); }},
                       {0.05F, 0.12F, 0.25F, 0.45F, 0.8F}, 3, Hour::Day);
}

SHOTS(meshes) {
    studio.Boot().StartRun();  // many meshes are registered by the templates that use them
    studio.MeshSheet("page", "");
}

}  // namespace
}  // namespace game::content
