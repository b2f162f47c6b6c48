/*
 * Models the small stages that menu figures stand on, out of MeshKit primitives. Private helpers
 * each add one prop to the kit they are given, and the public functions combine them into keyed
 * meshes through MeshOf. Turf and Tent leave the placing of what they build to the caller, while
 * the other props are put in place by their helpers. Ground level is y = 0, so most props are
 * placed at that height.
 */
#include "content/models/menus/Dioramas.h"

#include "content/models/Palette.h"

namespace game::content {
using namespace palette;

namespace {
/// A floating hexagon of turf on a lump of earth, with a flat side towards +z.
MeshKit::Part Turf(MeshKit& kit, float radius, float depth) {
    // The grass cap starts at -0.16, below the top of the earth at -0.12, so the two overlap and
    // no gap shows. The depth has to exceed 0.2, or the middle ring of the earth at 0.6 * depth
    // would rise above its top ring.
    return kit
        .Group([&] {
            kit.Lathe({{radius * 0.45F, -depth}, {radius * 0.85F, -depth * 0.6F}, {radius * 0.96F, -0.12F}}, kEarth, 6)
                .Gradient(kEarthDark, kEarth)
                .Mottle();
            kit.Lathe({{radius * 0.97F, -0.16F}, {radius, -0.05F}, {radius * 0.95F, 0}}, kGrassDark, 6)
                .PaintTop(kGrass, 0.9F);
        })
        .Rotate(0, 30, 0);
}

void Tuft(MeshKit& kit, Vec3 place) {
    // Three blades lean round the centre, so turns of 0 to 120 degrees already cover every
    // different look.
    kit.Group([&] { kit.Cone(0.035F, 0.2F, kGrassLight, 3).Rotate(18, 0, 0).At(0, 0, 0.03F).Around(3); })
        .Rotate(0, kit.Random(0, 120), 0)
        .Scale(kit.Random(0.8F, 1.3F))
        .At(place);
}

void Flower(MeshKit& kit, Vec3 place, Color color) {
    kit.Cylinder(0.012F, 0.17F, kGrassDark, 3).At(place);
    kit.Blob({0.055F, 0.035F, 0.055F}, color).At(place + Vec3{0, 0.18F, 0});
}

void Mushroom(MeshKit& kit, Vec3 place, float size) {
    kit.Group([&] {
           kit.Cylinder(0.3F, 0.24F, 0.7F, kCream, 5);
           kit.Lathe({{0.7F, 0.6F}, {0.55F, 0.95F}, {0.15F, 1.15F}}, kRed, 7);
       })
        .Scale(size)
        .At(place);
}

void Pine(MeshKit& kit, Vec3 place, float height) {
    kit.Group([&] {
           kit.Cylinder(0.06F, 0.045F, 0.25F, kBark, 5);
           // The tiers start at 0.17, 0.405 and 0.64 and overlap. The last is 0.36 high, so the
           // tree ends at 1.0 and the scale below is its real height.
           for (int tier = 0; tier < 3; ++tier) {
               const auto up = float(tier);
               kit.Cone(0.3F - 0.07F * up, 0.42F - 0.03F * up, kPine.Scaled(1 + 0.14F * up), 7)
                   .Jitter(0.012F)
                   .Mottle()
                   .At(0, 0.17F + 0.235F * up, 0);
           }
       })
        .Rotate(0, kit.Random(0, 90), 0)
        .Scale(height)
        .At(place);
}

MeshKit::Part Tent(MeshKit& kit) {
    return kit.Group([&] {
        kit.Wedge({1.8F, 1.35F, 1.6F}, Color::Hex(0xE9D3A2)).ShadeGround(0.9F, 0.2F);
        kit.Wedge({0.95F, 1.05F, 0.04F}, kWoodDark.Scaled(0.55F)).At(0, 0, 0.8F);
        kit.Beam({0, 1.36F, -0.9F}, {0, 1.36F, 0.92F}, {0.1F, 0.08F}, kRust);
        // The pole climbs 1.6 over 1.11 of width and passes x = 0 at about 1.37, so it crosses its
        // mirror image at the ridge and both tips stick out above.
        kit.Limb({-0.95F, 0, 0.84F}, {0.16F, 1.6F, 0.84F}, 0.04F, 0.035F, kWood).MirrorX();
    });
}

void FirePit(MeshKit& kit) {
    kit.Group([&] {
           kit.Disc(0.42F, kCharcoal).At(0, 0.012F, 0);
           kit.Rock({0.14F, 0.12F, 0.12F}, kRock).At(0, 0.05F, 0.46F).Around(9);
           kit.Limb({0, 0.05F, 0.34F}, {0, 0.32F, 0.02F}, 0.065F, 0.05F, kBark).Around(5);
       })
        .At(kCampFirePlace);
}

void Plinth(MeshKit& kit) {
    Turf(kit, 1.15F, 0.5F);
    // All the props lie 0.76 to 0.89 from the centre. That is within the flat sides of the turf,
    // about 0.95 out, and leaves the middle free for the figure.
    for (const Vec3& place : {Vec3{0.72F, 0, 0.45F}, {-0.5F, 0, 0.72F}, {-0.85F, 0, -0.1F}, {0.3F, 0, -0.78F}}) {
        Tuft(kit, place);
    }
    kit.Rock({0.2F, 0.16F, 0.17F}, kRock).At(0.7F, 0.05F, -0.3F);
    kit.Rock({0.1F, 0.07F, 0.09F}, kRockDark).At(0.85F, 0.03F, -0.05F);
    Flower(kit, {0.45F, 0, 0.76F}, kCream);
    Flower(kit, {-0.55F, 0, -0.6F}, kGold);
    Mushroom(kit, {-0.76F, 0, 0.32F}, 0.16F);
}
}  // namespace

const Mesh* PlinthMesh() { return MeshOf("menu/plinth", Plinth); }

const Mesh* StumpPlinthMesh() {
    return MeshOf("menu/stump_plinth", [](MeshKit& kit) {
        Plinth(kit);
        kit.Lathe({{0.58F, 0}, {0.46F, 0.14F}, {0.43F, 0.42F}}, kBark, 9).Mottle(0.1F).PaintTop(kWoodLight, 0.95F);
        // The rings are centred on the cut face at 0.42, so only their upper halves show. A figure
        // on this plinth stands at that height, not at 0.
        kit.Torus(0.27F, 0.012F, kWood, 9).At(0, 0.42F, 0);
        kit.Torus(0.12F, 0.012F, kWood, 9).At(0, 0.42F, 0);
    });
}

const Mesh* CampMesh() {
    return MeshOf("menu/camp", [](MeshKit& kit) {
        Turf(kit, 2.75F, 1.2F);
        // The side tiles lie 0.2 and 0.28 lower. The pines, rocks and tuft on them carry matching
        // heights and must move with them.
        Turf(kit, 1.5F, 0.9F).At(2.75F, -0.2F, -0.9F);
        Turf(kit, 1.35F, 0.8F).At(-2.9F, -0.28F, -0.7F);
        kit.Disc(1.25F, kSand, 9).Jitter(0.004F).Scale({1.3F, 1, 0.75F}).At(-0.35F, 0.006F, 1.05F);
        Tent(kit).Rotate(0, -28, 0).At(1.3F, 0, -0.95F);
        FirePit(kit);
        Pine(kit, {-0.9F, 0, -1.6F}, 2.9F);
        Pine(kit, {-1.85F, 0, -0.7F}, 2.1F);
        Pine(kit, {-3.1F, -0.28F, -1}, 2.6F);
        Pine(kit, {3.1F, -0.2F, -1.3F}, 2.8F);
        kit.Rock({0.5F, 0.45F, 0.42F}, kRock, 1).At(3.2F, -0.05F, -0.15F);
        kit.Rock({0.25F, 0.2F, 0.22F}, kRockDark).At(-3.2F, -0.2F, 0.05F);
        for (const Vec3& log : {Vec3{1.25F, 0.12F, 0.7F}, {1.5F, 0.12F, 0.62F}, {1.38F, 0.33F, 0.66F}}) {
            kit.Cylinder(0.13F, 0.75F, kBark, 6)
                .PaintTop(kWoodLight, 0.95F)
                .Rotate(90, 20, 0)
                .At(log - Vec3{0, 0, 0.2F});
        }
        for (const Vec3& place : {Vec3{1.1F, 0, 1.9F},
                                  {-1.1F, 0, 2.1F},
                                  {2.3F, 0, 0.2F},
                                  {-2.3F, 0, 0.2F},
                                  {-0.5F, 0, -0.4F},
                                  {0.3F, 0, 2.15F},
                                  {2.6F, -0.2F, 0.1F}}) {
            Tuft(kit, place);
        }
        Flower(kit, {1.35F, 0, 1.75F}, kCream);
        Flower(kit, {0.8F, 0, 2.1F}, kGold);
        Mushroom(kit, {-1.2F, 0, -0.3F}, 0.22F);
        Mushroom(kit, {-1, 0, -0.15F}, 0.14F);
    });
}

const Mesh* CampFlameMesh() {
    return MeshOf("menu/camp_flame", [](MeshKit& kit) {
        // Six sides keep the core unchanged by a third of a turn, as the three tongues are. Five,
        // say, would make the loop jump.
        kit.Lathe({{0.12F, 0.12F}, {0.25F, 0.36F}, {0.13F, 0.7F}, {0.005F, 1.05F}}, kFire, 6).Gradient(kFlame, kEmber);
        kit.Lathe({{0.06F, 0.1F}, {0.13F, 0.27F}, {0.005F, 0.66F}}, kFlame, 4)
            .Gradient(kFlame, kFire)
            .Rotate(12, 0, 0)
            .At(0, 0, 0.13F)
            .Around(3);
        kit.All().Glow();
    });
}

}  // namespace game::content
