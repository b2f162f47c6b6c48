/*
 * Builds the living landmarks: a great blossom tree, its stump, a pond and a group of giant
 * toadstools. The tree comes as two meshes, trunk and crown, and only the crown sways. Trunk and
 * stump share their lower outline and call the same Roots, so the one can stand in the place of
 * the other. Flat layers on the ground are kept apart by small steps in height, and effects
 * applied through All() reach only the parts built before that call.
 */
#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/LandmarkMeshes.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;
using hex::Polar;

constexpr Color kOldBark = Color::Hex(0x7A5240);
constexpr Color kBlossom = Color::Hex(0xFFC2D2);

void Roots(MeshKit& kit) {
    for (int i = 0; i < 5; ++i) {
        // Each root bends by 18 degrees on its way out and ends at -0.05, so that its tip sinks
        // into the ground.
        const float turn = 72 * float(i) + 15;
        kit.Tube({Polar(turn, 0.5F, 0.6F), Polar(turn + 6, 1.15F, 0.18F), Polar(turn + 18, 1.8F, -0.05F)}, 0.4F, 0.1F,
                 kOldBark, 4);
    }
    for (int i = 0; i < 26; ++i) {
        // Steps of 137 degrees scatter the petals, since no direction repeats within the 26.
        props::Patch(kit, 0.11F, kBlossom, 3).At(Polar(137 * float(i), kit.Random(1.3F, 2.9F), 0.03F));
    }
}

void BigTrunk(MeshKit& kit) {
    kit.Lathe({{1.1F, 0}, {0.82F, 0.9F}, {0.68F, 2.4F}, {0.85F, 3.8F}}, kOldBark, 7).NoBottom().Jitter(0.08F);
    for (int i = 0; i < 3; ++i) {
        const float turn = 120 * float(i) + 100;
        kit.Tube({Polar(turn, 0.3F, 2.9F), Polar(turn, 1.4F, 3.8F), Polar(turn + 15, 2.2F, 4.9F)}, 0.42F, 0.2F,
                 kOldBark);
    }
    // Called before the swing and the roots are added, so that neither takes on the trunk's
    // shading.
    kit.All().ShadeGround(1.2F).Mottle();
    // A swing hangs from the bough on the right.
    for (const float x : {1.55F, 2.15F}) kit.Limb({x, 0.75F, -0.5F}, {x, 4.6F, -0.5F}, 0.025F, 0.025F, kRope, 3);
    kit.Box({0.85F, 0.07F, 0.32F}, kWoodLight).At(1.85F, 0.75F, -0.5F);
    Roots(kit);
}

void BigCrown(MeshKit& kit) {
    kit.Blob({2.3F, 1.7F, 2.3F}, kBlossom, 0.08F, 1).At(0, 6.3F, 0.2F);
    for (int i = 0; i < 6; ++i) {
        const float size = kit.Random(1.25F, 1.6F);
        kit.Blob(Vec3{1, 0.8F, 1} * size, kBlossom).At(Polar(60 * float(i) + 25, 2.1F, kit.Random(4.9F, 5.6F)));
    }
    // Applied to all the blobs at once, so one gradient runs over the whole crown rather than over
    // each blob.
    kit.All().Gradient(Color::Hex(0xD8608E), Color::Hex(0xFFD3DE)).Mottle(0.04F).Sway(0.35F);
}

void BigStump(MeshKit& kit) {
    // The first two points are those of BigTrunk, and 0.8 at a height of 1.1 is also the trunk's
    // radius there, so the stump looks like the same tree cut through.
    kit.Lathe({{1.1F, 0}, {0.82F, 0.9F}, {0.8F, 1.1F}}, kOldBark, 7)
        .NoBottom()
        .PaintTop(kWoodLight, 0.9F)
        .ShadeGround();
    Roots(kit);
}

void Pond(MeshKit& kit) {
    // Sand, shallows and deep water lie at 0.015, 0.03 and 0.04, with the lily pads at 0.055; at
    // equal heights they would flicker through one another.
    props::Patch(kit, 2.35F, kSand, 13).At(0, 0.015F, 0);
    props::Patch(kit, 1.95F, Color::Hex(0x62C4C6), 13).At(0, 0.03F, 0).Glow(0.12F);
    props::Patch(kit, 1.35F, Color::Hex(0x3FA3BA), 9).At(0.1F, 0.04F, 0).Glow(0.12F);
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = Polar(95 * float(i) + 20, kit.Random(0.7F, 1.4F), 0.055F);
        kit.Disc(kit.Random(0.2F, 0.3F), kLeaf.Scaled(1.15F), 6).At(at);
        if (i % 2 == 0) kit.Cylinder(0.04F, 0.14F, 0.12F, kBlossom, 5).At(at);
    }
    for (const float turn : {10.F, 32.F, 150.F, 170.F, 185.F, 290.F}) {
        props::Pebble(kit, kit.Random(0.25F, 0.45F), kRock).At(Polar(turn, 2.1F));
    }
    for (int i = 0; i < 10; ++i) {
        // Two clumps: six reeds between 60 and 100 degrees, and four between 235 and 275.
        const Vec3 at = Polar((i < 6 ? 60.F : 235.F) + kit.Random(0, 40), kit.Random(1.7F, 2.15F));
        const float height = kit.Random(0.8F, 1.3F);
        kit.Group([&] {
               kit.Cone(0.06F, height + 0.25F, kGrassDark, 3).NoBottom();
               kit.Cylinder(0.055F, 0.26F, kLeather, 3).At(0, height - 0.25F, 0);
           })
            .Sway(0.6F)
            .Rotate(Vec3{kit.Random(0, 10), kit.Random(0, 360), 0})
            .At(at);
    }
    for (int plank = 0; plank < 5; ++plank) {
        // The planks are laid out along z and then turned together about the middle of the pond,
        // which keeps them in one straight row.
        kit.Box({0.95F, 0.07F, 0.27F}, kWoodLight.Scaled(kit.Random(0.8F, 0.95F)))
            .NoBottom()
            .At(0, 0.2F, 1.1F + 0.31F * float(plank))
            .Rotate(Yaw(325));
    }
    // A duck.
    kit.Group([&] {
           // The body reaches down to -0.01, below the water's surface, so the duck floats in it
           // rather than on it.
           kit.Blob({0.17F, 0.13F, 0.25F}, kWhite, 0).At(0, 0.12F, 0);
           kit.Blob(kOne * 0.11F, kWhite, 0).At(0, 0.32F, 0.16F);
           kit.Cone(0.05F, 0.14F, kFire, 3).Rotate(90, 0, 0).At(0, 0.31F, 0.24F);
       })
        .Rotate(Yaw(130))
        .At(0.1F, 0, -0.3F);
}

void Toadstools(MeshKit& kit) {
    constexpr Color kCaps[] = {Color::Hex(0x8A5FD0), Color::Hex(0x3FA9B8), Color::Hex(0xC65AA8)};
    props::Patch(kit, 3, Color::Hex(0x55985A), 12).At(0, 0.015F, 0.2F);
    for (size_t i = 0; i < std::size(kToadstools); ++i) {
        // kCaps needs at least as many colours as kToadstools has entries, as the index is not
        // checked.
        const Color cap = kCaps[i];
        kit.Group([&] {
               kit.Lathe({{1.1F, 0}, {0.7F, 1.5F}, {0.6F, 5}}, kBone, 6).NoBottom().ShadeGround(2.5F).Glow(0.15F);
               kit.Lathe({{0.6F, 4.6F}, {3.3F, 4.4F}, {2.7F, 5.7F}, {1.4F, 6.6F}, {0, 6.8F}}, cap, 9)
                   .Gradient(cap.Scaled(0.8F), cap.Scaled(1.2F))
                   .Mottle()
                   .Glow(0.3F);
               // Between radii 1.4 and 2.7 the cap falls by 0.9, about 35 degrees. At 2.05 it is
               // 6.15 high, so the spot lies along the slope and just above it.
               kit.Disc(0.42F, kCream, 6).Rotate(35, 0, 0).At(0, 6.2F, 2.05F).Glow(0.9F).Around(5);
           })
            .Scale(kToadstools[i].w)
            .Rotate(Vec3{7, 110 * float(i), 0})
            .At(Vec3(kToadstools[i]));
    }
    for (int i = 0; i < 9; ++i) {
        props::Mushroom(kit, kit.Random(0.3F, 0.55F), kCaps[i % 3].Scaled(1.2F))
            .Glow(0.6F)
            .At(Polar(-130 + 27 * float(i), kit.Random(2.3F, 3.3F)));
    }
}

}  // namespace

const Mesh* BigTrunkMesh() { return MeshOf("landmark/big_trunk", BigTrunk); }
const Mesh* BigCrownMesh() { return MeshOf("landmark/big_crown", BigCrown); }
const Mesh* BigStumpMesh() { return MeshOf("landmark/big_stump", BigStump); }
const Mesh* PondMesh() { return MeshOf("landmark/pond", Pond); }
const Mesh* ToadstoolsMesh() { return MeshOf("landmark/toadstools", Toadstools); }

}  // namespace game::content
