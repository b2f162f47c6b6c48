/*
 * Models the camp: a flame, seats, a tent, a wagon and a well, each a named mesh with a getter,
 * and a fire pit that is laid into a mesh the caller is building. The pieces stand on y = 0 round
 * the origin, and shared props such as logs, crates and barrels fill them out. Calls on a part
 * apply in order, so a turn before At spins a piece on the spot and a turn after it swings the
 * piece round the origin.
 */
#include "content/models/island/CampMeshes.h"

#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;
using hex::Polar;

/// Grass worn away round a thing.
void Trodden(MeshKit& kit, float radius) { props::Patch(kit, radius, props::kDirt.Scaled(0.96F), 11).At(0, 0.015F, 0); }

void Flame(MeshKit& kit) {
    const auto tongue = [&](float radius, float height, Color low, Color high) {
        return kit.Lathe({{0, 0}, {radius, height * 0.25F}, {radius * 0.55F, height * 0.6F}, {0, height}}, low, 5)
            .Jitter(radius * 0.15F)
            .Gradient(low, high);
    };
    tongue(0.3F, 1.2F, Color::Hex(0xFFF0A8), kFire);
    // Three smaller tongues, 0.62, 0.74 and 0.86 high, lean by 10 degrees, move out by 0.2 and are
    // then swung round to 0, 120 and 240 degrees.
    for (int i = 0; i < 3; ++i) {
        tongue(0.19F, 0.62F + 0.12F * float(i), kFlame, kEmber)
            .Rotate(10, 0, 0)
            .At(0, 0, 0.2F)
            .Rotate(Yaw(120 * float(i)));
    }
    kit.All().Sway(0.6F).Glow();
}

void CampSeats(MeshKit& kit) {
    // The first yaw lays the log across the line to the origin, At pushes it out, and the last yaw
    // carries it round to its place.
    props::Log(kit, 0.22F, 1.6F).Rotate(Yaw(90)).At(0, 0.2F, 2.85F).Rotate(Yaw(60));
    props::Log(kit, 0.2F, 1.4F).Rotate(Yaw(96)).At(0, 0.18F, 2.85F).Rotate(Yaw(300));
    kit.Group([&] {
           // Two logs side by side and a third in the hollow between them. Its centre is about
           // 0.275 from theirs, a little under two radii of 0.14, so the logs touch.
           for (const Vec3& at : {Vec3{-0.15F, 0.13F, 0}, Vec3{0.15F, 0.13F, 0.05F}, Vec3{0, 0.36F, 0}}) {
               props::Log(kit, 0.14F, 0.8F).At(at);
           }
       })
        .Rotate(Yaw(70))
        .At(Polar(195, 3.1F));
    props::LanternPost(kit).Rotate(Yaw(-90)).At(Polar(22, 3.7F));
}

void Tent(MeshKit& kit) {
    constexpr Color kCanvas = Color::Hex(0xE0683C);
    constexpr int kStripes = 5;
    constexpr float kLength = 2.7F;
    for (int i = 0; i < kStripes; ++i) {
        // The middle of each stripe, with the tent centred on z = 0: five stripes of 0.54 run from
        // -1.08 to 1.08.
        const float z = kLength * ((float(i) + 0.5F) / kStripes - 0.5F);
        kit.Wedge({2.6F, 1.8F, kLength / kStripes}, i % 2 == 0 ? kCanvas : kCream).NoBottom().At(0, 0, z);
    }
    // Shades the canvas alone, because the poles, flag and props are added after it.
    kit.All().ShadeGround(0.9F, 0.2F);
    // Just in front of the canvas end at 1.35, so that the dark entrance is not in the same plane
    // as the wedge.
    constexpr float kFront = kLength / 2 + 0.01F;
    kit.Triangle({-0.6F, 0, kFront}, {0.6F, 0, kFront}, {0, 1.5F, kFront}, kWoodDark.Scaled(0.6F));
    kit.Triangle({0.6F, 0, kFront}, {0.95F, 0.05F, kFront + 0.4F}, {0, 1.5F, kFront}, kCream).TwoSided().MirrorX();
    kit.Limb({0, 1.82F, -kFront - 0.2F}, {0, 1.82F, kFront + 0.2F}, 0.06F, 0.06F, kBark, 4);
    kit.Limb({0, 0, -kFront - 0.05F}, {0, 2.7F, -kFront - 0.05F}, 0.05F, 0.04F, kBark, 4);
    kit.Triangle({0, 2.68F, -kFront}, {0, 2.3F, -kFront}, {0.75F, 2.5F, -kFront}, kGold).TwoSided().Sway(0.5F);
    props::Crate(kit, 0.7F).Rotate(Yaw(12)).At(1.65F, 0, 0.5F);
    props::Barrel(kit).At(1.65F, 0, -0.5F);
    Trodden(kit, 1.95F);
}

void Wagon(MeshKit& kit) {
    kit.TaperedBox({1.4F, 0.55F, 2.7F}, {1.12F, 1.06F}, Color::Hex(0x3F7F96)).At(0, 0.8F, 0).PaintTop(kWood);
    for (int i = 0; i < 4; ++i) {
        std::vector<Vec2> hoop;
        for (int n = 0; n <= 6; ++n) {
            // Seven points from -105 to 105 degrees make the arch; their z becomes the height,
            // stretched by 1.15 and raised by 1.3. Neighbouring hoops differ in radius, so the
            // cover shows steps.
            const Vec3 point = Polar(-105 + 35 * float(n), i % 2 == 0 ? 0.88F : 0.84F);
            hoop.emplace_back(point.x, point.z * 1.15F + 1.3F);
        }
        kit.Extrude(hoop, 0.55F, kCream.Scaled(i % 2 == 0 ? 1 : 0.92F)).At(0, 0, -1.1F + 0.55F * float(i));
    }
    // The last hoop ends at 0.55 + 0.275 = 0.825, so the dark opening lies just in front of it.
    kit.Disc(0.55F, kWoodDark, 7).Rotate(90, 0, 0).At(0, 1.5F, 0.84F);
    // Both pairs of wheels have their axles 0.02 lower than their radius, which sinks the rims
    // slightly into the ground.
    props::Wheel(kit, 0.58F, kBark).At(0.85F, 0.56F, -0.8F).MirrorX();
    props::Wheel(kit, 0.46F, kBark).At(0.85F, 0.44F, 0.9F).MirrorX();
    kit.Beam({0.35F, 0.6F, 1.3F}, {0.25F, 0.05F, 2.5F}, {0.09F, 0.09F}, kWood).MirrorX();
    kit.Box({0.2F, 0.28F, 0.2F}, props::kLamplight).At(0.7F, 1.3F, 1.3F).Glow();
    props::Barrel(kit).At(1.5F, 0, 0);
    Trodden(kit, 1.9F);
}

void Well(MeshKit& kit) {
    // The profile climbs the outside, crosses the rim and goes down the inside to 0.5. The water
    // at 0.52 closes it, so no shaft is needed below.
    kit.Lathe({{0.98F, 0}, {0.92F, 0.4F}, {1, 0.45F}, {1, 0.8F}, {0.7F, 0.8F}, {0.7F, 0.5F}}, kRock, 9)
        .NoBottom()
        .Mottle(0.12F)
        .ShadeGround();
    kit.Disc(0.7F, kSea, 9).At(0, 0.52F, 0);
    kit.Box({0.15F, 1.5F, 0.15F}, kBark).At(0.85F, 1.5F, 0).MirrorX();
    kit.Limb({-1.1F, 1.6F, 0}, {1.1F, 1.6F, 0}, 0.08F, 0.08F, kRope);
    kit.Cylinder(0.13F, 0.18F, 0.26F, kWood, 6).At(0, 1.05F, 0);
    // Four wedges, turned so that their ridges run along x, are centred from -0.87 to 0.87. At
    // 0.58 each they meet end to end, and the alternating reds look like rows.
    for (int i = 0; i < 4; ++i) {
        kit.Wedge({1.4F, 0.65F, 0.58F}, kRed.Scaled(i % 2 == 0 ? 0.95F : 0.85F))
            .Rotate(Yaw(90))
            .At(-0.87F + 0.58F * float(i), 2.15F, 0);
    }
    props::Crate(kit, 0.6F).Rotate(Yaw(25)).At(1.45F, 0, 0.3F);
    Trodden(kit, 1.6F);
}

}  // namespace

void LayFirePit(MeshKit& kit) {
    props::Patch(kit, 0.75F, kCharcoal.Scaled(1.4F)).At(0, 0.05F, 0);
    // Lies 0.02 above the ash, or the ash would cover it.
    props::Patch(kit, 0.42F, kEmber, 7).At(0, 0.07F, 0).Glow();
    // Nine stones at 40 degrees close the circle. Their centres are about 0.55 apart and they are
    // 0.46 to 0.58 wide, so they nearly touch or overlap.
    for (int i = 0; i < 9; ++i) {
        props::Pebble(kit, kit.Random(0.23F, 0.29F), kRockDark.Scaled(1.15F))
            .Scale({1, 1.7F, 1})
            .At(Polar(40 * float(i), 0.8F, 0.03F));
    }
    for (int i = 0; i < 5; ++i) {
        const float turn = 72 * float(i) + kit.Random(-10, 10);
        // Each stick leans from 0.58 out to near the middle, and its top is turned 30 degrees
        // further than its foot, so the tops pass each other instead of meeting at one point.
        kit.Limb(Polar(turn, 0.58F, 0.1F), Polar(turn + 30, 0.08F, 0.55F), 0.1F, 0.07F, kBark)
            .Gradient(kBark, kCharcoal);
    }
}

const Mesh* FlameMesh() { return MeshOf("camp/flame", Flame); }
const Mesh* CampSeatsMesh() { return MeshOf("camp/seats", CampSeats); }
const Mesh* TentMesh() { return MeshOf("camp/tent", Tent); }
const Mesh* WagonMesh() { return MeshOf("camp/wagon", Wagon); }
const Mesh* WellMesh() { return MeshOf("camp/well", Well); }

}  // namespace game::content
