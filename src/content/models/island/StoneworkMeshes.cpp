/*
 * Builds six stone landmarks, each by a function that fills a MeshKit and is handed to MeshOf
 * under a fixed name. Every scene starts at the origin with y = 0 as the ground, and most of the
 * masonry comes from Block, which already stands on that ground. Parts are shaped and painted
 * first and then turned and moved, and the order of those calls decides whether a part spins in
 * place or swings around the middle. Many sizes are matched by hand between neighbouring parts, so
 * heights and depths should be changed together.
 */
#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/LandmarkMeshes.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;
using hex::Polar;

constexpr Color kMarble = Color::Hex(0xE2D9C2);
constexpr Color kGraveGrass = Color::Hex(0x5F8B55);

// Raises the box by half its height, so that its base is at y = 0 and a later At gives the height
// of the underside.
MeshKit::Part Block(MeshKit& kit, Vec3 size, Color color) {
    return kit.Box(size, color.Scaled(kit.Random(0.92F, 1.06F))).NoBottom().Jitter(0.025F).At(0, size.y / 2, 0);
}

// The headstone stands at the origin and the mound stretches from it towards -z.
void Grave(MeshKit& kit, bool cross) {
    kit.TaperedBox({0.75F, 0.16F, 1.2F}, {0.7F, 0.85F}, kEarthDark.Scaled(1.2F)).NoBottom().At(0, 0.08F, -0.7F);
    const auto stone = kit.Group([&] {
        if (cross) {
            Block(kit, {0.2F, 1.2F, 0.18F}, kRock);
            // Slightly thinner than the upright, 0.17 against 0.18, so that their faces do not
            // coincide and flicker.
            kit.Box({0.7F, 0.2F, 0.17F}, kRock).At(0, 0.82F, 0);
        } else {
            kit.Extrude({{-0.34F, 0}, {-0.36F, 0.68F}, {-0.18F, 0.92F}, {0.18F, 0.92F}, {0.36F, 0.68F}, {0.34F, 0}},
                        0.2F, kRock);
            kit.Box({0.36F, 0.06F, 0.22F}, kRockDark).At(0, 0.6F, 0);
        }
    });
    // Only the stone leans; the mound is outside the group and stays level.
    stone.ShadeGround().Rotate(Vec3{kit.Random(-8, 8), 0, kit.Random(-9, 9)});
}

void Candle(MeshKit& kit, Vec3 at) {
    kit.Cylinder(0.06F, 0.2F, kCream, 4).NoBottom().At(at).Glow(0.4F);
    kit.Cone(0.06F, 0.18F, kFlame, 3).At(at + kUp * 0.2F).Glow();
}

void Graveyard(MeshKit& kit) {
    props::Patch(kit, 3.2F, kGraveGrass, 12).At(0, 0.015F, 0);
    int count = 0;
    for (const Vec3& at : {Vec3{-0.95F, 0, 2.3F}, Vec3{0, 0, 2.35F}, Vec3{0.95F, 0, 2.3F}, Vec3{-2.3F, 0, 0.3F},
                           Vec3{-0.8F, 0, 0.4F}, Vec3{0.8F, 0, 0.4F}}) {
        kit.Group([&] { Grave(kit, count % 3 == 1); }).Rotate(Yaw(kit.Random(-8, 8))).At(at);
        // Raises count after the grave has used it. Counting from 0, graves 1 and 4 bear crosses
        // and graves 0, 2 and 4 get candles, so grave 4 has both. The offset of 0.45 clears the
        // mound, which is 0.375 wide on each side.
        if (count++ % 2 == 0) Candle(kit, at + Vec3{0.45F, 0, -0.3F});
    }
    props::Fence(kit, {-1.2F, 0, 2.75F}, {1.2F, 0, 2.75F}, kIron);
    // A dead tree.
    kit.Group([&] {
           kit.Tube({kZero, {0.12F, 1.2F, 0}, {-0.15F, 2.1F, 0.1F}, {0.2F, 3.1F, 0}}, 0.3F, 0.04F, kWoodDark);
           kit.Tube({{0.1F, 1.2F, 0}, {0.8F, 1.8F, -0.3F}, {0.9F, 2.6F, -0.5F}}, 0.14F, 0.02F, kWoodDark, 4);
           kit.Tube({{-0.1F, 1.8F, 0.1F}, {-0.8F, 2.2F, 0.3F}, {-1.1F, 2.9F, 0.1F}}, 0.11F, 0.02F, kWoodDark, 4);
       })
        .Mottle(0.12F)
        .At(2.8F, 0, 0.2F);
}

void Crypt(MeshKit& kit) {
    props::Patch(kit, 2.6F, kGraveGrass, 11).At(0, 0.015F, 0);
    Block(kit, {2.8F, 0.25F, 3}, kRockDark);
    Block(kit, {2.2F, 2, 2.2F}, kRock).At(0, 0, -0.2F).ShadeGround(1.2F);
    // Courses of slates, each overhanging the one below.
    for (int course = 0; course < 3; ++course) {
        // Width and height shrink by the same share, so the courses keep one slope. Their
        // undersides lie at 2, 2.37 and 2.74 and their ridges at 3, 3.07 and 3.14. The gable ends,
        // whose normals run along z, are painted as stone instead of slate.
        const float share = 1 - 0.3F * float(course);
        kit.Wedge({2.9F * share, share, 3 + 0.06F * float(course)},
                  Color::Hex(0x4F7F80).Scaled(1 + 0.13F * float(course)))
            .NoBottom()
            .At(0, 3 - share + 0.07F * float(course), 0)
            .PaintFaces([](Vec3, Vec3 normal, Color slates) { return std::abs(normal.z) > 0.9F ? kRock : slates; });
    }
    kit.Box({0.2F, 0.14F, 3.2F}, kMarble).NoBottom().At(0, 3.12F, 0);
    // Slits through which the same light shows from every side.
    for (const float z : {-0.7F, 0.3F})
        kit.Box({2.3F, 0.7F, 0.24F}, kSoul.Scaled(0.7F)).NoBottom().At(0, 1, z).Glow(0.8F);
    // The back wall ends at z = -1.3, so half of this box's depth stands out of it.
    kit.Box({0.3F, 0.8F, 0.1F}, kSoul.Scaled(0.7F)).NoBottom().At(0, 1.1F, -1.3F).Glow(0.8F);
    // The pillars start inside the 0.25 slab and end at 2, where the lowest course of the roof
    // begins.
    for (const float z : {1.2F, -1.25F}) kit.Cylinder(0.17F, 1.8F, kMarble, 6).NoBottom().At(1.05F, 0.2F, z).MirrorX();
    kit.Extrude({{-0.45F, 0.25F}, {-0.45F, 1.3F}, {0, 1.7F}, {0.45F, 1.3F}, {0.45F, 0.25F}}, 0.1F, kSoul.Scaled(0.55F))
        .At(0, 0, 0.9F)
        .Glow(0.8F);
    kit.Box({0.14F, 0.8F, 0.14F}, kMarble).At(0, 3.5F, 1.3F);
    kit.Box({0.5F, 0.14F, 0.13F}, kMarble).At(0, 3.62F, 1.3F);
    for (const float x : {-0.7F, 0.6F, 0.8F}) Candle(kit, {x, 0, 1.7F + x * 0.1F});
    props::Bush(kit, 0.5F, kPine).At(1.5F, 0, -1.3F);
}

void Column(MeshKit& kit, float height, bool whole) {
    Block(kit, {0.8F, 0.25F, 0.8F}, kMarble);
    const auto shaft = kit.Cylinder(0.32F, 0.27F, height, kMarble, 7).NoBottom();
    // Points above 0.1 are shifted by 0.7 of their x, so a broken shaft ends in a slant of about
    // 0.19 up and down at its 0.27 rim, while the foot stays level.
    shaft.Deform([=](Vec3 p) { return whole || p.y < 0.1F ? p : WithY(p, p.y + p.x * 0.7F); });
    shaft.Gradient(Lerp(kMarble, props::kMoss, 0.45F), kMarble).Mottle();
    if (whole) Block(kit, {0.75F, 0.2F, 0.75F}, kMarble).At(0, height, 0);
}

void RuinedTemple(MeshKit& kit) {
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 2; ++z) {
            // The product is 4 just at the four corners of the grid, which rounds off the floor.
            // About a fifth of the other slabs are left out at random.
            if (std::abs(x * z) == 4 || kit.Random(0, 1) < 0.2F) continue;
            kit.Plane({0.92F, 0.92F}, kMarble.Scaled(kit.Random(0.78F, 0.92F)))
                .Rotate(Yaw(kit.Random(-5, 5)))
                .At(float(x), 0.025F, float(z));
        }
    }
    // A height above 2 makes a whole column, here the first and the last, which are neighbours on
    // the hexagon. If kTempleColumns grew, the heights not listed would be 0.
    constexpr float kHeights[kTempleColumns] = {2.7F, 1.3F, 0.7F, 1.9F, 0.9F, 2.7F};
    for (int i = 0; i < kTempleColumns; ++i) {
        kit.Group([&] { Column(kit, kHeights[i], kHeights[i] > 2); }).At(hex::Corner(i, kTempleRadius));
    }
    // Rests on the two whole columns: 2.7 of shaft and 0.2 of capital make 2.9.
    Block(kit, {3.6F, 0.42F, 0.7F}, kMarble).At(0, 2.9F, hex::Corner(0, kTempleRadius).z);
    props::Bush(kit, 0.36F, props::kMoss).At(-1, 3.25F, 2.35F);
    kit.Limb({3, 0.2F, -0.9F}, {2.4F, 0.2F, -1.7F}, 0.27F, 0.27F, kMarble, 7).Mottle();
    props::Bush(kit, 0.45F, kLeaf).At(-3.1F, 0, 0.6F);
}

void RuinedTower(MeshKit& kit) {
    constexpr int kBlocksRound = 9;
    // Number of courses in each of the nine stacks, going round; the wall is lowest at the sixth.
    constexpr int kCourses[kBlocksRound] = {6, 5, 5, 3, 2, 1, 2, 4, 6};
    props::Patch(kit, 1.4F, kRockDark).At(0, 0.03F, 0);
    for (int i = 0; i < kBlocksRound; ++i) {
        for (int course = 0; course < kCourses[i]; ++course) {
            const auto stone = Block(kit, {1.02F, 0.52F, 0.5F}, Lerp(kRock, kMarble, kit.Random(0.1F, 0.7F)));
            if (course + 1 == kCourses[i] && i % 2 == 0) stone.PaintTop(props::kMoss);
            // Moving out to 1.3 before turning swings the stone around the tower. Stacks are 40
            // degrees apart, and every second course is turned 16 degrees more so that the joints
            // do not line up.
            stone.At(0, 0.54F * float(course), 1.3F).Rotate(Yaw(40 * float(i) + 16 * float(course % 2)));
        }
    }
    for (const float turn : {170.F, 205.F, 235.F}) {
        Block(kit, {0.6F, 0.32F, 0.42F}, kRock).Rotate(Yaw(turn * 3)).At(Polar(turn, 2));
    }
    // Stack 0 has six courses and ends at 3.22, so a pole that starts at 3 is held in the stone.
    kit.Limb(Polar(0, 1.3F, 3), Polar(0, 1.3F, 4.6F), 0.05F, 0.04F, kBark, 4);
    kit.Extrude({{0, 4.5F}, {1, 4.45F}, {0.7F, 4.2F}, {0.95F, 3.95F}, {0, 3.9F}}, 0.02F, kRed)
        .At(0, 0, 1.3F)
        .Sway(0.5F);
    // Comes last because it takes in everything built so far.
    kit.All().ShadeGround(0.8F, 0.2F);
}

void Quarry(MeshKit& kit) {
    constexpr Color kCut = Color::Hex(0xC3C2BC);
    props::Patch(kit, 3.3F, Color::Hex(0xB0A892), 12).At(0, 0.015F, 0);
    // A stepped face of sawn blocks.
    constexpr int kSteps[2][3] = {{1, 2, 1}, {3, 4, 2}};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i) {
            for (int level = 0; level < kSteps[row][i]; ++level) {
                // Goes from plain rock at the bottom to the full cut colour at level 3, which only
                // the tallest stack, of four blocks, reaches.
                Block(kit, {0.94F, 0.62F, 0.9F}, Lerp(kRock, kCut, float(level) / 3))
                    .At(float(i) - 1, 0.64F * float(level), 1.2F + 0.95F * float(row));
            }
        }
    }
    // The crane, with a block on its rope.
    constexpr Vec3 kFoot{1.8F, 0, 0.4F};
    constexpr Vec3 kTip{0.1F, 3.6F, -0.1F};
    kit.Beam(kFoot, WithY(kFoot, 3.2F), {0.22F, 0.22F}, kWood);
    kit.Beam(WithY(kFoot, 1.3F), kTip, {0.15F, 0.15F}, kWoodLight);
    kit.Limb(WithY(kFoot, 3.2F), kTip, 0.03F, 0.03F, kRope, 3);
    kit.Limb(kTip, WithY(kTip, 2.6F), 0.03F, 0.03F, kRope, 3);
    // The block's top is at 2.65, so the rope, which ends at 2.6, runs a little way into it.
    Block(kit, {0.65F, 0.45F, 0.55F}, kCut).Rotate(Yaw(25)).At(WithY(kTip, 2.2F));
    props::Wheel(kit, 0.45F, kBark).At(kFoot + Vec3{0.2F, 0.8F, 0});
    // A cart on a stub of track.
    kit.Group([&] {
           kit.Box({0.07F, 0.07F, 2.2F}, kIron).NoBottom().At(0.3F, 0.1F, 0).MirrorX();
           // The sleepers are 0.07 high and the rails begin at 0.065, so the rails sit on them
           // without a gap.
           for (const float z : {-0.8F, 0.F, 0.8F}) Block(kit, {0.95F, 0.07F, 0.2F}, kBark).At(0, 0, z);
           kit.TaperedBox({0.6F, 0.5F, 0.85F}, {1.35F, 1.25F}, kRust).At(0, 0.48F, 0);
           kit.Rock({0.36F, 0.28F, 0.45F}, kCut).At(0, 0.76F, 0);
       })
        .Rotate(Yaw(20))
        .At(-2.2F, 0, -0.9F);
    for (int i = 0; i < 5; ++i) props::Pebble(kit, 0.18F, kCut).At(Polar(70 * float(i), kit.Random(0.8F, 2.6F)));
}

void StoneCircle(MeshKit& kit) {
    props::Patch(kit, 2.1F, Color::Hex(0x9DBE72), 12).At(0, 0.015F, 0);
    kit.Torus(1.5F, 0.05F, kSoul, 15, 3).Scale({1, 0.2F, 1}).At(0, 0.03F, 0).Glow(0.7F);
    for (int i = 0; i < kStandingStones; ++i) {
        const float height = kit.Random(1.9F, 2.6F);
        // Each stone is built upright at the origin, tilted about its foot, pushed out along z and
        // then turned around the circle. Tilting last would tip it about the middle of the circle
        // instead.
        kit.Group([&] {
               kit.Lathe({{0.52F, 0}, {0.56F, height * 0.45F}, {0.36F, height * 0.9F}, {0.15F, height}}, kRock, 6)
                   .NoBottom()
                   .Rotate(Yaw(30))
                   .Scale({1, 1, 0.6F})
                   .Jitter(0.04F)
                   .Gradient(Lerp(kRockDark, props::kMoss, 0.3F), kRock.Scaled(1.1F))
                   .Mottle();
               // The sign is 0.66 deep, while the stone before its jitter is at most about 0.65
               // thick at mid-height, so it shows on both faces.
               kit.Extrude({{0, -0.3F}, {-0.13F, 0}, {0, 0.3F}, {0.13F, 0}}, 0.66F, kSoul)
                   .At(0, height * 0.5F, 0)
                   .Glow();
           })
            .Rotate(Vec3{kit.Random(-5, 5), 0, kit.Random(-6, 6)})
            .At(0, 0, kStoneCircleRadius)
            .Rotate(Yaw(360.F * float(i) / kStandingStones));
    }
}

}  // namespace

const Mesh* GraveyardMesh() { return MeshOf("landmark/graveyard", Graveyard); }
const Mesh* CryptMesh() { return MeshOf("landmark/crypt", Crypt); }
const Mesh* RuinedTempleMesh() { return MeshOf("landmark/temple", RuinedTemple); }
const Mesh* RuinedTowerMesh() { return MeshOf("landmark/tower", RuinedTower); }
const Mesh* QuarryMesh() { return MeshOf("landmark/quarry", Quarry); }
const Mesh* StoneCircleMesh() { return MeshOf("landmark/stone_circle", StoneCircle); }

}  // namespace game::content
