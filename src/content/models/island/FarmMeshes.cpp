/*
 * Models the farm landmarks: a windmill with separate sails, two planted fields and a cabin. The
 * builders in the unnamed namespace add shapes to the MeshKit they are given, and the public
 * functions at the end pass a name and a builder to MeshOf. Furrows lays the soil for both fields
 * and returns the rows on which they plant. The windmill's axle and the cabin's chimney are built
 * from points in LandmarkMeshes.h, so moving such a point moves the part here too.
 */
#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/LandmarkMeshes.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;
using hex::Polar;

constexpr Color kRoof = Color::Hex(0xC24A38);
constexpr Color kSoil = Color::Hex(0x7A5236);

// The frame is built facing +z, moved out to `at`, and only then turned about the model's y axis.
// So `at` is a spot on the +z wall and `yaw` picks the wall: {0, 1.1, 1.5} with yaw 90 ends up on
// the +x wall at x = 1.5.
void Window(MeshKit& kit, Vec3 at, float yaw) {
    kit.Group([&] {
           kit.Box({0.56F, 0.66F, 0.12F}, kWoodDark);
           // The frame's front is at 0.12 / 2 = 0.06, so the pane lies 0.01 before it and is not
           // buried.
           kit.Plane({0.4F, 0.5F}, props::kLamplight).Rotate(90, 0, 0).At(0, 0, 0.07F).Glow();
       })
        .At(at)
        .Rotate(Yaw(yaw));
}

void Windmill(MeshKit& kit) {
    props::Patch(kit, 2.5F, props::kDirt, 11).At(0, 0.02F, 0);
    // Half a step of an eight-sided shape is 22.5 degrees. The turn brings flat sides, not
    // corners, to the axes, where the door and the back window sit.
    kit.Cylinder(1.75F, 1.6F, 1, kRock, 8).NoBottom().Rotate(Yaw(22.5F)).Mottle(0.1F).ShadeGround();
    kit.Cylinder(1.52F, 1.1F, 3.2F, kCream, 8).NoBottom().Rotate(Yaw(22.5F)).At(0, 1, 0).Mottle(0.03F);
    kit.Cylinder(1.45F, 0.16F, kBark, 8).Rotate(Yaw(22.5F)).At(0, 2.35F, 0);
    kit.Lathe({{1.45F, 4.1F}, {1.15F, 4.9F}, {0.55F, 5.6F}, {0, 5.9F}}, kRoof, 8).Rotate(Yaw(22.5F)).Mottle();
    kit.Limb(WithY(kZero, kWindmillHub.y), kWindmillHub, 0.2F, 0.16F, kWoodDark);
    kit.Box({0.8F, 1.4F, 0.4F}, kWood).At(0, 0.7F, 1.48F);
    // At y = 3.1 the tower's radius has shrunk from 1.52 to about 1.24, and its flat sides lie
    // 1.24 * cos(22.5) = 1.15 out. A depth of 1.14 therefore sets the frames about half into the
    // wall.
    for (const float yaw : {-45.F, 45.F, 180.F}) Window(kit, {0, 3.1F, 1.14F}, yaw);
    props::Barrel(kit).At(Polar(60, 2));
    for (const float yaw : {-38.F, -55.F}) kit.Blob({0.32F, 0.38F, 0.3F}, kDust).At(Polar(yaw, 2, 0.3F));
}

// Modelled round the origin in the xy plane, so that the hub is the pivot. A blade is built
// upright from there, then turned to 20, 110, 200 or 290 degrees.
void Sails(MeshKit& kit) {
    for (int i = 0; i < 4; ++i) {
        kit.Group([&] {
               kit.Box({0.13F, 3.1F, 0.1F}, kBark).At(0, 1.55F, 0);
               kit.Box({0.8F, 2.2F, 0.03F}, i % 2 == 0 ? kCream : Color::Hex(0xF2D9A4)).At(0.45F, 1.9F, 0);
               for (const float y : {0.85F, 1.9F, 2.95F}) kit.Box({0.92F, 0.07F, 0.08F}, kWood).At(0.45F, y, 0);
           })
            .Rotate(0, 0, 90 * float(i) + 20);
    }
    kit.Blob(kOne * 0.28F, kRoof, 0);
}

/// Ridges of soil along x; returns the z of each.
std::vector<float> Furrows(MeshKit& kit, int rows) {
    kit.Prism({{-2.6F, -0.9F}, {-2.3F, 2.9F}, {2.3F, 2.9F}, {2.6F, -0.9F}}, 0.03F, kSoil.Scaled(0.85F)).NoBottom();
    std::vector<float> ridges;
    for (int row = 0; row < rows; ++row) {
        // Needs at least two rows, since a single one would divide by zero. Five rows lie 0.725
        // apart from -0.45 to 2.45; three rows put the middle one at z = 1.
        ridges.push_back(Lerp(-0.45F, 2.45F, float(row) / float(rows - 1)));
        kit.Wedge({0.6F, 0.15F, 4.4F}, kSoil.Scaled(1.1F)).NoBottom().Rotate(Yaw(90)).At(0, 0.03F, ridges.back());
    }
    props::Fence(kit, {-1, 0, 3.05F}, {1, 0, 3.05F}, kWoodLight);
    return ridges;
}

void WheatField(MeshKit& kit) {
    for (const float z : Furrows(kit, 5)) {
        for (int i = 0; i < 9; ++i) {
            const float height = kit.Random(0.75F, 1.05F);
            kit.Lathe({{0, 0}, {0.2F, height * 0.68F}, {0, height}}, props::kStraw, 3)
                .Gradient(Color::Hex(0xB59A3C), Color::Hex(0xFFE07A))
                .Sway(0.6F)
                .Rotate(Vec3{kit.Random(-9, 9), kit.Random(0, 120), 0})
                .At(-2 + 0.5F * float(i) + kit.Random(-0.1F, 0.1F), 0.05F, z + kit.Random(-0.1F, 0.1F));
        }
    }
    kit.Lathe({{0.75F, 0}, {0.8F, 0.5F}, {0.5F, 1.1F}, {0, 1.5F}}, props::kStraw, 7)
        .NoBottom()
        .Jitter(0.05F)
        .Mottle()
        .ShadeGround()
        .At(-3, 0, 0);
}

void Scarecrow(MeshKit& kit) {
    kit.Box({0.1F, 1.2F, 0.1F}, kBark).At(0, 0.6F, 0);
    kit.TaperedBox({0.6F, 0.7F, 0.3F}, {0.75F, 0.9F}, Color::Hex(0x4A78B0)).At(0, 1.25F, 0);
    kit.Limb({0, 1.5F, 0}, {0.7F, 1.45F, 0}, 0.12F, 0.1F, kRed, 4).MirrorX();
    kit.Limb({0.7F, 1.45F, 0}, {0.95F, 1.4F, 0}, 0.04F, 0.13F, props::kStraw, 4).MirrorX();
    kit.Sphere(0.26F, kDust, 6, 3).At(0, 1.85F, 0);
    kit.Box({0.07F, 0.07F, 0.07F}, kCharcoal).At(0.09F, 1.88F, -0.2F).MirrorX();
    kit.Lathe({{0.48F, 0}, {0.22F, 0.08F}, {0, 0.45F}}, kLeather, 6).Rotate(0, 0, 10).At(0, 2, 0);
}

void PumpkinPatch(MeshKit& kit) {
    for (const float z : Furrows(kit, 3)) {
        for (int i = 0; i < 3; ++i) {
            const float size = kit.Random(0.28F, 0.46F);
            const Vec3 at{-1.6F + 1.6F * float(i) + kit.Random(-0.3F, 0.3F), size * 0.7F, z};
            // Keeps the scarecrow's place at (0, 0, 1) free. The middle pumpkin of the middle row
            // strays at most 0.3 from it and is dropped, while the others are over 1 away, so
            // eight remain.
            if (Distance(Flat(at), {0, 0, 1}) < 0.6F) continue;
            kit.Sphere(size, Color::Hex(0xF2872B), 7, 4).Scale({1, 0.78F, 1}).Mottle(0.1F).At(at);
            // The squashed pumpkin rises 0.78 of its size above its centre, so a stem starting at
            // 0.7 is rooted inside it.
            kit.Cone(0.07F, 0.25F, kPine, 3).NoBottom().At(at + kUp * size * 0.7F);
            props::Patch(kit, 0.3F, kLeaf, 5).Rotate(12, 0, 0).At(at.x + 0.6F, 0.22F, z);
        }
    }
    kit.Group([&] { Scarecrow(kit); }).At(0, 0, 1);
}

void Cabin(MeshKit& kit) {
    constexpr float kWall = 1.9F;
    for (int course = 0; course < 5; ++course) {
        const Color timber = kWood.Scaled(course % 2 == 0 ? 1 : 0.86F);
        // Even courses stand out 0.05 further on each side. Windows and door are set against that
        // outer face, at 1.5 on the sides and 1.6 at front and back.
        const float swell = course % 2 == 0 ? 0.1F : 0;
        kit.Box({2.9F + swell, kWall / 5, 3.1F + swell}, timber)
            .NoBottom()
            .At(0, kWall * (float(course) + 0.5F) / 5, 0);
    }
    kit.Box({0.3F, kWall, 0.3F}, kBark).NoBottom().At(1.45F, kWall / 2, 1.55F).Copy().At(0, 0, -3.1F);
    kit.Box({0.3F, kWall, 0.3F}, kBark).NoBottom().At(-1.45F, kWall / 2, 1.55F).Copy().At(0, 0, -3.1F);
    kit.Wedge({3, 1.25F, 3.1F}, kWoodLight).NoBottom().At(0, kWall, 0);
    for (int row = 0; row < 3; ++row) {
        // Distance down the slope from the ridge. The rows' centres fall at about 38 degrees but
        // the boards tilt by 34, so the lower edge of one rests over the upper edge of the next,
        // like shingles.
        const float down = 0.35F + 0.68F * float(row);
        kit.Box({0.85F, 0.12F, 3.8F}, Color::Hex(0x4F7F8C).Scaled(1.1F - 0.1F * float(row)))
            .Rotate(0, 0, -34)
            .At(down * 0.88F, 3.3F - down * 0.7F, 0)
            .MirrorX();
    }
    // The box is centred on its origin, so going down half its height of 1.6 puts its top exactly
    // at the shared point and its foot inside the gable.
    kit.TaperedBox({0.6F, 1.6F, 0.6F}, {0.8F, 0.8F}, kRock)
        .PaintTop(kCharcoal)
        .At(kCabinChimneyTop - kUp * 0.8F)
        .Mottle();
    kit.Box({0.8F, 1.45F, 0.14F}, kRed.Scaled(0.8F)).At(-0.5F, 0.72F, 1.6F);
    Window(kit, {0.7F, 1.15F, 1.6F}, 0);
    for (const float yaw : {90.F, 270.F}) Window(kit, {0, 1.1F, 1.5F}, yaw);
    Window(kit, {0, 1.15F, 1.6F}, 180);
    for (const Vec3& at : {Vec3{1.8F, 0.2F, 0}, Vec3{2.2F, 0.2F, 0.1F}, Vec3{2, 0.53F, 0}})
        props::Log(kit, 0.2F, 1.7F).At(at);
    props::Patch(kit, 1, props::kDirt).At(-0.4F, 0.02F, 2.2F);
    // Comes last so that the shading takes in the whole cabin with its logs.
    kit.All().ShadeGround(0.5F, 0.12F);
}

}  // namespace

const Mesh* WindmillMesh() { return MeshOf("landmark/windmill", Windmill); }
const Mesh* WindmillSailsMesh() { return MeshOf("landmark/sails", Sails); }
const Mesh* WheatFieldMesh() { return MeshOf("landmark/wheat", WheatField); }
const Mesh* PumpkinPatchMesh() { return MeshOf("landmark/pumpkins", PumpkinPatch); }
const Mesh* CabinMesh() { return MeshOf("landmark/cabin", Cabin); }

}  // namespace game::content
