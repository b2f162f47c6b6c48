/*
 * Builds the low-polygon guns, their separate moving parts and what they fire, and registers each
 * under a "gun/..." name. Small helpers set the shared frame: Slab and Rod turn kit shapes so that
 * length runs along +z and height along y, and Bore, Trigger, Hammer and Stock add details in that
 * frame. Each gun function then adds overlapping pieces to the kit it is given. The gatling's
 * barrels, the shotgun's pump and the crossbow's bolt are meshes round their own origin, so they
 * can move apart from the body.
 */
#include "content/models/guns/GunMeshes.h"

#include "content/models/MeshKit.h"
#include "content/models/Palette.h"

// The guns are toy-thick, and brightest on top, so that they read from the camera at night.
namespace game::content {
namespace {

using namespace palette;
using Part = MeshKit::Part;

constexpr Color kGunmetal = Color::Hex(0x66738A);
constexpr Color kWalnut = Color::Hex(0x9A5630);
constexpr Color kCherry = Color::Hex(0xC0703A);
constexpr Color kLens = Color::Hex(0x8FE3FF);
constexpr Color kHotSteel = Color::Hex(0x9C6A58);

/// A side view in z and y, given a width.
Part Slab(MeshKit& kit, const std::vector<Vec2>& outline, float width, Color color) {
    // The turn of -90 degrees takes the outline's x to +z, so each point reads as {z, y}.
    return kit.Extrude(outline, width, color).Rotate(0, -90, 0);
}

/// A round bar along z, at height y.
Part Rod(MeshKit& kit, float y, float from, float to, float radius, Color color, int sides = 6) {
    // The cylinder grows from its base, so it is tipped from y to z and then moved to `from`. A
    // call with 0.2 and 0.47 gives a bar 0.27 long; `to` must be the larger.
    return kit.Cylinder(radius, to - from, color, sides).Rotate(90, 0, 0).At(0, y, from);
}

/// The dark hole at the end of a barrel.
Part Bore(MeshKit& kit, float y, float z, float radius) {
    // The disc stands 0.002 in front of the barrel's end, because two faces in the same plane
    // would flicker.
    return kit.Disc(radius, kCharcoal, 6).Rotate(90, 0, 0).At(0, y, z + 0.002F);
}

// The guard is a tube in the plane x = 0 and the beam inside it is the trigger. Note that z comes
// before y: the revolver's 0.05 and 0.045 give a guard from z = 0.02 to 0.14 that hangs down to y
// = -0.03.
void Trigger(MeshKit& kit, float z, float y, Color color) {
    kit.Tube({{0, y, z + 0.09F}, {0, y - 0.06F, z + 0.08F}, {0, y - 0.075F, z + 0.02F}, {0, y - 0.05F, z - 0.03F}},
             0.011F, 0.011F, color, 4);
    kit.Beam({0, y, z + 0.025F}, {0, y - 0.045F, z + 0.04F}, {0.012F, 0.012F}, kIron);
}

// Leans back from its foot: 0.06 up and 0.05 towards the shooter.
void Hammer(MeshKit& kit, Vec3 foot, Color color) {
    kit.Beam(foot, foot + Vec3{0, 0.06F, -0.05F}, {0.026F, 0.024F}, color);
}

/// A shoulder stock with its butt plate, from the grip backwards.
void Stock(MeshKit& kit, Color wood, Color plate) {
    Slab(kit,
         {{0.05F, 0.11F},
          {-0.05F, 0.07F},
          {-0.12F, 0.075F},
          {-0.3F, 0.06F},
          {-0.3F, -0.11F},
          {-0.1F, -0.02F},
          {-0.04F, -0.06F},
          {0.05F, 0.03F}},
         0.07F, wood)
        .Mottle();
    // The plate spans z = -0.324 to -0.296, so it overlaps the end of the wood at -0.3 and leaves
    // no gap.
    kit.Box({0.082F, 0.185F, 0.028F}, plate).At(0, -0.025F, -0.31F);
}

void Revolver(MeshKit& kit) {
    Slab(kit, {{0.04F, 0.07F}, {-0.03F, 0.09F}, {-0.07F, 0}, {-0.085F, -0.1F}, {0.01F, -0.11F}, {0.015F, -0.02F}},
         0.065F, kWalnut)
        .Mottle();
    kit.Box({0.072F, 0.022F, 0.105F}, kBrass).Rotate(6, 0, 0).At(0, -0.112F, -0.038F);
    kit.Sphere(0.018F, kBrass, 5, 3).At(0.03F, -0.03F, -0.03F).MirrorX();
    Slab(kit,
         {{-0.035F, 0.07F},
          {-0.02F, 0.14F},
          {0.03F, 0.185F},
          {0.21F, 0.185F},
          {0.21F, 0.06F},
          {0.17F, 0.04F},
          {0.03F, 0.04F}},
         0.05F, kGunmetal);
    Rod(kit, 0.112F, 0.055F, 0.175F, 0.064F, kSteel, 12).PaintFaces([](Vec3, Vec3 normal, Color color) {
        // The rod already lies along z, so a normal near z marks an end cap, which keeps its
        // steel. Round the side the angle is counted in steps of 30 degrees, the width of one of
        // the 12 sides, and odd steps become flutes. A normal at 45 degrees gives 1.5, floored to
        // 1, a flute; at 15 degrees it gives 0, plain steel. The test is != 0 because an odd
        // negative step leaves -1.
        const bool flute = std::abs(normal.z) < 0.5F && FloorToInt(std::atan2(normal.x, normal.y) * 6 / kPi) % 2 != 0;
        return flute ? kGunmetal : color;
    });
    Rod(kit, 0.145F, 0.2F, 0.47F, 0.034F, kSteel);
    Rod(kit, 0.145F, 0.45F, 0.48F, 0.041F, kBrass);
    // The brass ring ends at 0.48, past the barrel's 0.47, so the bore goes by the ring; at 0.47
    // it would be buried inside it.
    Bore(kit, 0.145F, 0.48F, 0.024F);
    Rod(kit, 0.098F, 0.2F, 0.37F, 0.018F, kGunmetal, 4);
    Slab(kit, {{0.39F, 0.17F}, {0.44F, 0.212F}, {0.45F, 0.17F}}, 0.014F, kBrass);
    Hammer(kit, {0, 0.15F, 0}, kBrass);
    Trigger(kit, 0.05F, 0.045F, kBrass);
}

void SawedOff(MeshKit& kit) {
    Slab(kit,
         {{0.06F, 0.13F},
          {-0.04F, 0.09F},
          {-0.1F, 0},
          {-0.12F, -0.09F},
          {-0.03F, -0.11F},
          {0.01F, -0.01F},
          {0.06F, 0.04F}},
         0.075F, kWalnut)
        .Mottle();
    kit.Sphere(0.052F, kBrass, 6, 3).At(0, -0.1F, -0.075F);
    kit.BevelBox({0.15F, 0.125F, 0.14F}, 0.018F, kSteel).At(0, 0.1F, 0.11F);
    // The helpers build at x = 0, so one barrel with its hammer is made there, moved aside as a
    // group and mirrored. With a radius of 0.046 at an offset of 0.045 the two barrels just about
    // meet in the middle.
    kit.Group([&] {
           Rod(kit, 0.125F, 0.17F, 0.54F, 0.046F, kGunmetal, 7);
           Rod(kit, 0.125F, 0.5F, 0.55F, 0.052F, kSteel, 7);
           Bore(kit, 0.125F, 0.55F, 0.036F);
           Hammer(kit, {0, 0.15F, 0.06F}, kBrass);
       })
        .At(0.045F, 0, 0)
        .MirrorX();
    kit.Box({0.022F, 0.02F, 0.36F}, kBrass).At(0, 0.16F, 0.35F);
    Slab(kit, {{0.18F, 0.11F}, {0.43F, 0.11F}, {0.4F, 0.05F}, {0.18F, 0.03F}}, 0.13F, kCherry).Mottle();
    // Half the band's width is 0.0975, enough to wrap both barrels, which reach out to 0.045 +
    // 0.046 = 0.091.
    kit.BevelBox({0.195F, 0.14F, 0.05F}, 0.02F, kRed).At(0, 0.108F, 0.33F);
    Trigger(kit, 0.06F, 0.04F, kBrass);
}

void Gatling(MeshKit& kit) {
    Slab(kit, {{0.04F, 0.06F}, {-0.04F, 0.06F}, {-0.06F, -0.09F}, {0.02F, -0.09F}}, 0.06F, kWalnut);
    Rod(kit, 0.1F, 0.02F, 0.34F, 0.115F, kBrass, 8).Mottle();
    Rod(kit, 0.1F, -0.03F, 0.04F, 0.085F, kIron, 8);
    // The two iron rings have a radius of 0.124 against the housing's 0.115, so they stand out
    // from it instead of sharing its surface.
    Rod(kit, 0.1F, 0.07F, 0.1F, 0.124F, kIron, 8);
    Rod(kit, 0.1F, 0.31F, 0.35F, 0.124F, kIron, 8);
    // The drum of cartridges lies on top, and the side gun points out to the right.
    kit.Cylinder(0.105F, 0.06F, kRed, 10).At(0, 0.21F, 0.2F);
    kit.Cylinder(0.05F, 0.03F, 0.025F, kBrass, 6).At(0, 0.27F, 0.2F);
    kit.Limb({0.08F, 0.1F, 0.17F}, {0.21F, 0.1F, 0.29F}, 0.032F, 0.028F, kGunmetal);
    kit.Beam({0, 0.02F, 0.26F}, {-0.04F, -0.03F, 0.26F}, {0.035F, 0.035F}, kIron);
    kit.Limb({-0.03F, -0.01F, 0.26F}, {-0.12F, -0.1F, 0.26F}, 0.03F, 0.034F, kWalnut);
    Trigger(kit, 0.05F, 0, kIron);
}

// Modelled standing up along y and laid along z at the end. The axis of the cluster passes through
// the origin, so the mesh can spin about z.
void GatlingBarrel(MeshKit& kit) {
    kit.Group([&] {
           kit.Cylinder(0.025F, 0.5F, kGunmetal, 5);
           // The hot sleeve is 0.002 wider than the barrel, or the barrel would show through it.
           kit.Cylinder(0.027F, 0.14F, kHotSteel, 5).At(0, 0.27F, 0).Glow();
           kit.Disc(0.016F, kCharcoal, 5).At(0, 0.502F, 0);
       })
        .At(0.068F, 0, 0)
        .Around(6);
    for (const float height : {0.2F, 0.42F}) kit.Cylinder(0.102F, 0.035F, kBrass, 8).At(0, height, 0);
    // Must come last: it tips the whole cluster, bands included, from y to +z, and a piece added
    // later would stay upright.
    kit.All().Rotate(90, 0, 0);
}

void HuntingRifle(MeshKit& kit) {
    Stock(kit, kCherry, kCharcoal);
    Slab(kit, {{0.04F, 0.11F}, {0.6F, 0.11F}, {0.57F, 0.06F}, {0.2F, 0.035F}, {0.04F, 0.025F}}, 0.075F, kCherry)
        .Mottle();
    Rod(kit, 0.12F, 0.03F, 0.26F, 0.04F, kIron);
    Rod(kit, 0.12F, 0.26F, 0.9F, 0.026F, kGunmetal);
    Rod(kit, 0.12F, 0.85F, 0.92F, 0.036F, kSteel);
    Bore(kit, 0.12F, 0.92F, 0.02F);
    kit.Box({0.086F, 0.1F, 0.035F}, kBrass).At(0, 0.103F, 0.49F);
    // Profile points are {radius, distance along the scope}. Turned and moved, the scope runs from
    // z = 0.03 to 0.35 and its slim part from 0.1 to 0.25, which is where the two mounts below
    // must stay.
    kit.Lathe({{0.04F, 0}, {0.04F, 0.05F}, {0.027F, 0.07F}, {0.027F, 0.22F}, {0.05F, 0.26F}, {0.05F, 0.32F}}, kBrass, 7)
        .Rotate(90, 0, 0)
        .At(0, 0.215F, 0.03F);
    // Set 0.003 in front of the scope's end, and narrower than its 0.05 rim, so that a brass edge
    // remains.
    kit.Disc(0.038F, kLens, 7).Rotate(90, 0, 0).At(0, 0.215F, 0.353F).Glow(0.7F);
    for (const float z : {0.12F, 0.22F}) kit.Box({0.064F, 0.11F, 0.024F}, kIron).At(0, 0.195F, z);
    kit.Limb({0.03F, 0.13F, 0.08F}, {0.085F, 0.1F, 0.07F}, 0.01F, 0.01F, kSteel, 4);
    kit.Sphere(0.022F, kSteel, 5, 3).At(0.09F, 0.097F, 0.07F);
    kit.Box({0.078F, 0.11F, 0.08F}, kPine).At(0, 0.025F, -0.2F);
    Trigger(kit, 0.05F, 0.03F, kBrass);
}

void PumpShotgun(MeshKit& kit) {
    Stock(kit, kWalnut, kRed);
    kit.BevelBox({0.095F, 0.14F, 0.19F}, 0.018F, kIron).At(0, 0.095F, 0.115F);
    kit.Box({0.01F, 0.04F, 0.09F}, kBrass).At(0.046F, 0.12F, 0.12F);
    Rod(kit, 0.135F, 0.2F, 0.74F, 0.036F, kSteel, 7);
    Rod(kit, 0.135F, 0.7F, 0.76F, 0.047F, kIron, 7);
    Bore(kit, 0.135F, 0.76F, 0.03F);
    Rod(kit, 0.065F, 0.2F, 0.64F, 0.028F, kGunmetal);
    kit.Box({0.08F, 0.15F, 0.03F}, kBrass).At(0, 0.102F, 0.61F);
    kit.Sphere(0.016F, kBrass, 4, 2).At(0, 0.192F, 0.73F);
    // Spare shells on the left of the receiver. Their inner edge, at x = -0.041, lies inside its
    // side at -0.0475, so they look attached. Each brass cap starts where the red ends, at 0.06 +
    // 0.08 = 0.14.
    for (const float z : {0.06F, 0.11F, 0.16F}) {
        kit.Cylinder(0.021F, 0.08F, kRed, 5).At(-0.062F, 0.06F, z);
        kit.Cylinder(0.023F, 0.028F, kBrass, 5).At(-0.062F, 0.14F, z);
    }
    Trigger(kit, 0.05F, 0.03F, kIron);
}

void Pump(MeshKit& kit) {
    Rod(kit, 0, -0.09F, 0.09F, 0.052F, kWalnut, 7);
    // Each ring is 0.04 long, so the last ends at 0.085 and the three lie evenly about the origin.
    for (const float z : {-0.085F, -0.02F, 0.045F}) Rod(kit, 0, z, z + 0.04F, 0.061F, kCherry, 7);
}

void Bolt(MeshKit& kit) {
    Rod(kit, 0, -0.24F, 0.16F, 0.013F, kWoodLight, 4);
    // The head starts at z = 0.13, before the shaft ends at 0.16, which hides the shaft's end; its
    // point is at 0.28.
    kit.Lathe({{0, 0}, {0.042F, 0.04F}, {0, 0.15F}}, kMystic, 4).Rotate(90, 0, 0).At(0, 0, 0.13F).Glow();
    kit.Triangle({0, 0, -0.11F}, {0.055F, 0.02F, -0.26F}, {0, 0, -0.22F}, kCream).TwoSided().MirrorX();
}

void Crossbow(MeshKit& kit) {
    Stock(kit, kWalnut, kBrass);
    Slab(kit, {{0.04F, 0.11F}, {0.58F, 0.11F}, {0.58F, 0.06F}, {0.2F, 0.035F}, {0.04F, 0.025F}}, 0.075F, kWalnut)
        .Mottle();
    kit.Box({0.04F, 0.014F, 0.46F}, kSteel).At(0, 0.115F, 0.35F);
    kit.BevelBox({0.125F, 0.1F, 0.09F}, 0.016F, kBrass).At(0, 0.075F, 0.53F);
    // The right half of the bow, with its limb, tip, string and binding. The string ends at x = 0,
    // so its mirror image meets it there and the two make the drawn V.
    kit.Group([&] {
           kit.Tube({{0.04F, 0.09F, 0.54F}, {0.17F, 0.1F, 0.52F}, {0.29F, 0.11F, 0.44F}, {0.37F, 0.12F, 0.36F}}, 0.038F,
                    0.018F, kSteel, 4);
           kit.Lathe({{0, -0.05F}, {0.034F, 0}, {0, 0.06F}}, kMystic, 4).At(0.375F, 0.12F, 0.355F).Glow();
           kit.Limb({0.37F, 0.125F, 0.355F}, {0, 0.135F, 0.15F}, 0.008F, 0.008F, kCream, 3).Glow(0.4F);
           kit.Limb({0.16F, 0.1F, 0.523F}, {0.2F, 0.103F, 0.503F}, 0.042F, 0.04F, kLeather);
       })
        .MirrorX();
    kit.Box({0.06F, 0.05F, 0.06F}, kBrass).At(0, 0.13F, 0.11F);
    // The bolt's tail lies at 0.4 - 0.24 = 0.16, just in front of the string's middle at 0.15.
    // Move one and the other must follow.
    kit.Group([&] { Bolt(kit); }).At(0, 0.14F, 0.4F);
    Trigger(kit, 0.05F, 0.03F, kBrass);
}

}  // namespace

// A moving part has its own name beside its gun's. The case and the shell are short enough to
// build in place, and both are centred on the origin lengthwise.
void RegisterGunMeshes() {
    RegisterMesh("gun/revolver", Revolver);
    RegisterMesh("gun/sawed_off", SawedOff);
    RegisterMesh("gun/gatling", Gatling);
    RegisterMesh("gun/gatling_barrel", GatlingBarrel);
    RegisterMesh("gun/hunting_rifle", HuntingRifle);
    RegisterMesh("gun/pump_shotgun", PumpShotgun);
    RegisterMesh("gun/pump", Pump);
    RegisterMesh("gun/crossbow", Crossbow);
    RegisterMesh("gun/bolt", Bolt);
    RegisterMesh("gun/case", [](MeshKit& kit) { Rod(kit, 0, -0.05F, 0.05F, 0.024F, kGold, 4).Glow(0.4F); });
    RegisterMesh("gun/shell", [](MeshKit& kit) {
        Rod(kit, 0, -0.04F, 0.08F, 0.034F, kRed, 5).Glow(0.3F);
        Rod(kit, 0, -0.08F, -0.04F, 0.038F, kBrass, 5);
    });
}

}  // namespace game::content
