/*
 * Models the things that skills throw, fire or summon, and registers a builder for each under a
 * "skill/" name. A shape is usually drawn upright or flat, where its numbers are easy to read, and
 * then turned, scaled and lit as a whole through kit.All(). Nothing can be asked for by these
 * names until RegisterSkillMeshes has run.
 */
#include "content/models/skills/SkillMeshes.h"

#include "content/models/MeshKit.h"

namespace game::content {
namespace {

using namespace palette;

constexpr float kNightGlow = 0.3F;  // enough to follow a thrown thing through the dark

void Dynamite(MeshKit& kit) {
    // The sticks reach 0.09 + 0.085 = 0.175 from the axis, just inside the corners of the bands at
    // 0.185. Starting at -0.28 centres their length on the origin.
    kit.Cylinder(0.085F, 0.56F, kRed, 6).PaintTop(kCream).At(0, -0.28F, 0.09F).Around(3).Mottle();
    for (const float y : {-0.19F, 0.12F}) kit.Cylinder(0.185F, 0.07F, kCharcoal, 6).At(0, y, 0);
    kit.Tube({{0, 0.26F, 0}, {0.02F, 0.38F, 0}, {0.1F, 0.46F, 0}}, 0.022F, 0.016F, kRope, 3);
    kit.All().Rotate(90, 0, 0).Glow(kNightGlow);
}

void Axe(MeshKit& kit) {
    kit.Tube({{0, -0.5F, 0.04F}, {0, -0.1F, -0.02F}, {0, 0.45F, 0}}, 0.055F, 0.045F, kWood);
    kit.Cylinder(0.068F, 0.2F, kRed, 5).At(0, -0.44F, 0.025F);
    kit.Group([&] {
           kit.Extrude({{-0.14F, 0.2F}, {-0.14F, 0.4F}, {0.08F, 0.39F}, {0.3F, 0.5F}, {0.3F, 0.02F}, {0.08F, 0.2F}},
                       0.14F, kRockDark);
           kit.Extrude({{0.3F, 0.5F}, {0.38F, 0.54F}, {0.44F, 0.27F}, {0.38F, -0.04F}, {0.3F, 0.02F}}, 0.14F, kWhite);
       })
        .Deform([](Vec3 p) {
            // Thins the head towards its edge: full thickness at x = 0, a tenth at x = 0.44, so
            // 0.14 becomes 0.014. Both pieces pass through it together and stay flush where they
            // meet at x = 0.3.
            return Vec3{p.x, p.y, p.z * Lerp(1, 0.1F, p.x / 0.44F)};
        })
        .Rotate(0, -90, 0);
    kit.All().Scale(1.8F).Glow(0.85F);
}

void Boomerang(MeshKit& kit) {
    kit.Group([&] {
           // Neighbouring pieces share their end points, so the colours meet without a gap, and
           // this one starts at x = 0, where the mirrored half joins.
           kit.Prism({{0, 0.38F}, {0.14F, 0.33F}, {0.42F, 0}, {0.26F, -0.1F}, {0, 0.1F}}, 0.08F, kWoodLight);
           kit.Prism({{0.42F, 0}, {0.49F, -0.09F}, {0.35F, -0.18F}, {0.26F, -0.1F}}, 0.08F, kRed);
           kit.Prism({{0.49F, -0.09F}, {0.62F, -0.3F}, {0.57F, -0.38F}, {0.46F, -0.33F}, {0.35F, -0.18F}}, 0.08F,
                     kSoul);
       })
        .MirrorX();
    kit.All().Scale(1.2F).Glow(0.9F);
}

void Arrow(MeshKit& kit) {
    kit.Cylinder(0.035F, 0.9F, kCream, 3).At(0, -0.9F, 0);
    kit.Cone(0.11F, 0.26F, kWhite, 3);
    kit.Triangle({0, -0.92F, 0}, {0, -0.6F, 0}, {0.14F, -0.98F, 0}, kHeal).TwoSided().Around(3);
    kit.All().Rotate(90, 0, 0).Glow(0.9F);
}

/// Stands on the point it strikes.
void Bolt(MeshKit& kit) {
    constexpr int kBends = 11;
    Vec3 last = kZero;
    for (int i = 1; i <= kBends; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // Heights vary by at most 0.3 either way on steps of 1.15, so each point is at least 0.55
        // above the last.
        const Vec3 next{side * kit.Random(0.15F, 0.6F), float(i) * 1.15F + kit.Random(-0.3F, 0.3F),
                        kit.Random(-0.3F, 0.3F)};
        // Each piece ends as thick as the next begins: 0.094 at the first joint, for instance.
        kit.Limb(last, next, 0.07F + 0.012F * float(i), 0.082F + 0.012F * float(i), kWhite, 4);
        // Branches leave bends 2, 3, 5, 8 and 11. They drop 1.7, and bend 2 is at least 2.0 up, so
        // none reaches the ground.
        if (i % 3 == 2 || i == 3) {
            kit.Tube({next, next + Vec3{side * 0.7F, -0.5F, 0}, next + Vec3{side * 0.6F, -1, 0.2F},
                      next + Vec3{side * 1.3F, -1.7F, 0}},
                     0.07F, 0, kFrost, 3);
        }
        last = next;
    }
}

void FireOrb(MeshKit& kit) { kit.Blob(kOne * 0.46F, kFire, 0.06F, 1).Gradient(kEmber, kFlame).Mottle(0.12F).Glow(); }

void FrostOrb(MeshKit& kit) {
    kit.Blob(kOne * 0.24F, kFrost, 0.05F).Mottle(0.15F);
    kit.Cone(0.09F, 0.28F, kWhite, 4).At(0, 0.16F, 0).Rotate(75, 0, 0).Around(5);
    kit.Cone(0.09F, 0.26F, kWhite, 4).At(0, 0.16F, 0);
    kit.All().Scale(1.55F).Glow(0.7F);
}

/// A clockwork pistol, with its muzzle at z = 0.62.
void WingedGun(MeshKit& kit) {
    kit.BevelBox({0.24F, 0.26F, 0.42F}, 0.05F, kBrass);
    kit.Cylinder(0.16F, 0.2F, kIron, 6).Rotate(90, 0, 0).At(0, 0, -0.02F);
    kit.Lathe({{0.07F, 0.2F}, {0.06F, 0.48F}, {0.12F, 0.62F}}, kSteel, 6).Rotate(90, 0, 0).At(0, 0.03F, 0);
    kit.Beam({0, -0.06F, -0.14F}, {0, -0.36F, -0.3F}, {0.12F, 0.16F}, kWood);
    kit.Torus(0.07F, 0.025F, kGold, 6, 3).At(0.08F, 0.04F, -0.32F).MirrorX();
    kit.All().Glow(0.7F);
    // Added after All(), so the gem keeps its own full glow instead of 0.7.
    kit.Blob(kOne * 0.075F, kSoul, 0).At(0, 0.16F, -0.1F).Glow();
}

/// The right one, hinged at the origin.
void Wing(MeshKit& kit) {
    kit.Prism({{0, 0.08F},
               {0.25F, 0.18F},
               {0.6F, 0.06F},
               {0.44F, -0.02F},
               {0.46F, -0.12F},
               {0.3F, -0.1F},
               {0.26F, -0.2F},
               {0, -0.08F}},
              0.03F, kCream)
        .Glow(0.45F);
}

}  // namespace

void RegisterSkillMeshes() {
    RegisterMesh("skill/dynamite", Dynamite);
    RegisterMesh("skill/axe", Axe);
    RegisterMesh("skill/boomerang", Boomerang);
    RegisterMesh("skill/arrow", Arrow);
    RegisterMesh("skill/bolt", Bolt);
    RegisterMesh("skill/fire_orb", FireOrb);
    RegisterMesh("skill/frost_orb", FrostOrb);
    RegisterMesh("skill/winged_gun", WingedGun);
    RegisterMesh("skill/wing", Wing);
}

}  // namespace game::content
