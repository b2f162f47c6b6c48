// The lamplighter, the tinker, the alchemist and the stormcaller.
#include "content/models/characters/CharacterKit.h"

namespace game::content {
namespace {
using namespace palette;
constexpr float kFaceZ = CharacterKit::kFaceZ;
constexpr float kEyeX = CharacterKit::kEyeX;
constexpr float kEyeY = CharacterKit::kEyeY;
constexpr Color kSnow = Color::Hex(0xF1F3F6);

// The origin is the foot of the flame, so the tip of the roof is 0.26 above it. The part is
// returned for the caller to place.
MeshKit::Part Lantern(MeshKit& kit) {
    return kit.Group([&] {
        kit.Cylinder(0.06F, 0.085F, 0.16F, kFlame, 6).Glow();
        kit.Cylinder(0.075F, 0.03F, kIron, 6).At(0, -0.025F, 0);
        kit.Cone(0.115F, 0.1F, kIron, 6).At(0, 0.16F, 0);
    });
}

// The origin is the bottom of the glass. The cork starts at 0.095, slightly inside the neck that
// ends at 0.1, and is a little wider than it.
MeshKit::Part Flask(MeshKit& kit, Color brew) {
    return kit.Group([&] {
        kit.Lathe({{0.035F, 0}, {0.06F, 0.045F}, {0.022F, 0.1F}}, brew, 6).Glow(0.8F);
        kit.Cylinder(0.024F, 0.05F, kWoodLight, 4).At(0, 0.095F, 0);
    });
}

// The outline is one unit tall and centred on the origin, so the scale is the height itself.
// Thickness scales along: a height of 0.24 gives about 0.029.
MeshKit::Part Bolt(MeshKit& kit, float height) {
    return kit
        .Extrude({{0.2F, 0.5F}, {-0.28F, -0.06F}, {-0.03F, -0.06F}, {-0.18F, -0.5F}, {0.28F, 0.12F}, {0.04F, 0.12F}},
                 0.12F, kFlame)
        .Scale(height)
        .Glow(0.8F);
}
}  // namespace

void BuildLamplighter(CharacterKit& body) {
    constexpr Color kCoat = Color::Hex(0x33488C);
    constexpr Color kHat = Color::Hex(0x2B2F48);
    constexpr Color kScarf = Color::Hex(0xFFB238);
    MeshKit& kit = body.kit;
    body.Trunk({.hips = 0.2F, .belly = 0.2F, .chest = 0.235F}, kCoat, kCoat);
    // A touch wider than the hips, 0.205 against 0.2, to keep the coat outside the trunk.
    body.Skirt(0.205F, 0.29F, 0.33F, kCoat, kCoat.Scaled(0.75F));
    body.Arms({0.078F, 0.062F, 0.06F, kCoat, kCoat});
    body.Cuffs(0.076F, kScarf);
    body.Fists(0.16F, kSnow);
    body.Legs({0.09F, 0.072F, 0.062F, kRockDark, kRockDark});
    body.BootTops(0.082F, 0.1F, kSnow);
    body.Boots(0.3F, kCharcoal);
    body.Face({.hair = kSnow, .frown = -12, .nose = 0.06F, .smile = false, .blush = true});
    body.On(Bone::Spine, [&] {
        // Two heights, mirrored, make four buttons.
        for (const float y : {0.03F, 0.13F}) kit.Sphere(0.024F, kGold, 4, 2).At(0.05F, y, 0.145F).MirrorX();
    });
    body.On(Bone::Chest, [&] {
        body.Wrap({{0.2F, 0.22F}, {0.25F, 0.28F}, {0.21F, 0.34F}}, kScarf, 0.92F);
        kit.Box({0.1F, 0.24F, 0.04F}, kScarf).Rotate(-6, 0, 8).At(0.09F, 0.14F, 0.18F);
        // The pole rises from behind the right hip over the left shoulder, peaks at 1.04 and hooks
        // down to 0.94. It hangs from the chest and not from a hand, so swinging arms don't move
        // it.
        kit.Tube({{0.1F, -0.2F, -0.18F},
                  {-0.28F, 0.6F, -0.36F},
                  {-0.38F, 0.98F, -0.36F},
                  {-0.48F, 1.04F, -0.34F},
                  {-0.54F, 0.94F, -0.32F}},
                 0.026F, 0.018F, kBrass, 4);
        // The roof's tip comes to 0.69 + 0.26 = 0.95, right at the end of the hook. Move it
        // together with the last point of the pole, and keep both on the same bone.
        Lantern(kit).At(-0.54F, 0.69F, -0.32F);
    });
    body.On(Bone::Head, [&] {
        // Half a moustache with a tip that turns up to 0.07; both ends of the outline lie on x = 0
        // to meet the mirrored half.
        kit.Extrude({{0, 0.02F},
                     {0.1F, 0.005F},
                     {0.17F, 0.01F},
                     {0.22F, 0.07F},
                     {0.2F, -0.03F},
                     {0.1F, -0.06F},
                     {0, -0.025F}},
                    0.05F, kSnow)
            .At(0, 0.11F, kFaceZ + 0.01F)
            .MirrorX();
        // All in one group, so that the candle and its flame lean with the hat.
        kit.Group([&] {
               kit.Cylinder(0.38F, 0.035F, kHat, 10).Deform([](Vec3 p) { return p + kUp * (p.x * p.x * 0.3F); });
               kit.Lathe({{0.265F, 0.02F}, {0.25F, 0.2F}, {0.29F, 0.44F}}, kHat, 10).PaintTop(kHat.Scaled(1.4F));
               // About 0.012 wider than the crown behind it, at the bottom as at the top, so the
               // crown doesn't cut through.
               kit.Cylinder(0.274F, 0.266F, 0.1F, kScarf, 10).At(0, 0.05F, 0);
               kit.Cylinder(0.045F, 0.14F, kCream, 5).At(0.1F, 0.08F, 0.29F);
               // The candle ends at 0.08 + 0.14 = 0.22, which is where the flame begins.
               kit.Lathe({{0, 0}, {0.04F, 0.04F}, {0, 0.13F}}, kFlame, 5).At(0.1F, 0.22F, 0.3F).Glow();
           })
            .Rotate(-8, 0, -4)
            .At(0, 0.41F, -0.01F);
    });
}

void BuildTinker(CharacterKit& body) {
    constexpr Color kOveralls = Color::Hex(0xF2B632);
    constexpr Color kShirt = Color::Hex(0x56708A);
    constexpr Color kPink = Color::Hex(0xEA5B7E);
    constexpr Color kFreckled = Color::Hex(0xF6C7A0);
    MeshKit& kit = body.kit;
    const TrunkShape trunk{.hips = 0.235F, .belly = 0.225F, .chest = 0.225F, .depth = 0.8F};
    // Raises the yellow of the overalls from the hips up to 0.93; above that the shirt shows, and
    // the bib on the chest covers its front.
    body.Trunk(trunk, kOveralls, kShirt).PaintFaces([&](Vec3 middle, Vec3, Color color) {
        return middle.y < 0.93F ? kOveralls : color;
    });
    body.Arms({0.08F, 0.06F, 0.06F, kShirt, kFreckled});
    body.Cuffs(0.095F, kLeather);
    body.Fists(0.195F, kLeather);
    body.Legs({0.12F, 0.105F, 0.1F, kOveralls, kOveralls});
    body.Boots(0.31F, kIron);
    body.Belt(trunk, kLeather, kSteel);
    body.Face({.skin = kFreckled, .hair = kPink, .frown = -8, .nose = 0.038F, .blush = true});
    body.On(Bone::Chest, [&] {
        kit.Box({0.22F, 0.2F, 0.03F}, kOveralls).At(0, 0.06F, 0.165F);
        kit.Box({0.05F, 0.16F, 0.03F}, kOveralls).At(0.085F, 0.2F, 0.165F).MirrorX();
        // The buttons sit at 0.14, where the straps, from 0.12 up, overlap the bib, which ends at
        // 0.16.
        kit.Sphere(0.025F, kSteel, 4, 2).At(0.085F, 0.14F, 0.185F).MirrorX();
        kit.BevelBox({0.36F, 0.38F, 0.2F}, 0.04F, kRust).At(0, 0.06F, -0.26F);
        // The stem of a winding key. The turn by -90 points it backwards, and it starts at 0.34,
        // inside the pack whose back lies at 0.36.
        kit.Cylinder(0.025F, 0.16F, kGold, 5).Rotate(-90, 0, 0).At(0, 0.1F, -0.34F);
        // The two rings reach past the middle, as 0.075 + 0.026 exceeds 0.09, so they join at the
        // end of the stem.
        kit.Torus(0.075F, 0.026F, kGold, 7, 3).At(0.09F, 0.1F, -0.52F).MirrorX();
        kit.Tube({{0.15F, 0.2F, -0.3F}, {0.27F, 0.34F, -0.33F}, {0.29F, 0.56F, -0.35F}}, 0.035F, 0.05F, kSteel, 5);
    });
    body.On(Bone::Head, [&] {
        kit.Blob({0.15F, 0.15F, 0.15F}, kPink, 0.15F).At(0.38F, 0.3F, -0.08F).Mottle().MirrorX();
        kit.Extrude({{-0.25F, 0.05F},
                     {0.25F, 0.05F},
                     {0.25F, -0.1F},
                     {0.19F, -0.01F},
                     {0.04F, -0.01F},
                     {0, -0.06F},
                     {-0.05F, -0.01F},
                     {-0.19F, -0.01F},
                     {-0.25F, -0.1F}},
                    0.1F, kPink)
            .At(0, 0.36F, 0.215F);
        body.Wrap({{0.345F, 0.37F}, {0.32F, 0.48F}, {0.22F, 0.58F}, {0.08F, 0.61F}}, kLeather, 0.97F).Mottle();
        // Follows the cap's slope about 0.012 outside it; reshape the two together.
        body.Wrap({{0.345F, 0.42F}, {0.335F, 0.47F}}, kCharcoal, 0.97F);
        // One eyepiece of the goggles, modelled facing up, then tipped by 62 degrees to look
        // forwards and somewhat upwards, and turned slightly outwards. Mirroring comes last, so
        // the other one turns outwards as well.
        kit.Group([&] {
               kit.Cylinder(0.105F, 0.08F, kBrass, 8);
               // Lifted 0.003 above the end of the barrel, so that the two surfaces don't flicker.
               kit.Disc(0.075F, kFrost, 8).At(0, 0.083F, 0).Glow(0.6F);
           })
            .Rotate(62, 8, 0)
            .At(0.115F, 0.47F, 0.265F)
            .MirrorX();
    });
}

void BuildAlchemist(CharacterKit& body) {
    constexpr Color kRobe = Color::Hex(0x7B45B8);
    constexpr Color kHat = Color::Hex(0x5F3399);
    constexpr Color kBeard = Color::Hex(0xD9DDE6);
    MeshKit& kit = body.kit;
    const TrunkShape trunk{.hips = 0.26F, .belly = 0.275F, .chest = 0.245F, .depth = 0.82F, .paunch = 0.03F};
    body.Trunk(trunk, kRobe, kRobe);
    body.Skirt(0.265F, 0.34F, 0.42F, kRobe, kGold);
    // The sleeves widen towards the hand, from 0.075 to 0.105, and the cuffs at 0.115 enclose
    // their ends.
    body.Arms({0.08F, 0.075F, 0.105F, kRobe, kRobe});
    body.Cuffs(0.115F, kGold);
    body.Fists(0.16F, kSkin);
    body.Legs({0.09F, 0.07F, 0.06F, kHat, kHat});
    body.Boots(0.31F, kRust);
    body.Belt(trunk, kWoodDark, kGold);
    body.Face({.hair = kBeard, .frown = -14, .nose = 0.058F, .smile = false});
    // The flasks hang from the hips, so they stay at the belt when the back bends.
    body.On(Bone::Hips, [&] {
        Flask(kit, kHeal).At(-0.17F, -0.03F, 0.24F);
        Flask(kit, kDanger).At(0.17F, -0.03F, 0.24F);
        Flask(kit, kSoul).At(-0.3F, -0.03F, 0.07F);
    });
    body.On(Bone::Chest, [&] {
        kit.Box({0.3F, 0.36F, 0.09F}, kRust).Rotate(0, 0, 12).At(0, 0.02F, -0.24F);
        // The back of the book lies at about 0.24 + 0.045 = 0.285, so the star shows just outside
        // it.
        body.Star(0.09F, kGold).At(0, 0.02F, -0.29F);
    });
    body.On(Bone::Head, [&] {
        // Centred on the kit's eye position, so the spectacles keep fitting when the eyes are
        // moved there.
        kit.Torus(0.075F, 0.013F, kGold, 8, 3).Rotate(90, 0, 0).At(kEyeX, kEyeY, kFaceZ + 0.025F).MirrorX();
        // The profile starts at the tip and widens upwards. It is flattened to half its depth
        // before the tilt, so the squash follows the beard's own axis; the tilt then swings the
        // tip forwards by about 0.05.
        kit.Lathe({{0, -0.3F}, {0.17F, -0.06F}, {0.23F, 0.06F}, {0.2F, 0.125F}}, kBeard, 6)
            .Scale({1, 1, 0.5F})
            .Rotate(-10, 0, 0)
            .At(0, 0, 0.23F)
            .Mottle(0.04F);
        kit.Group([&] {
               kit.Lathe({{0.46F, 0}, {0.44F, 0.03F}, {0.28F, 0.06F}}, kHat, 10).Jitter(0.015F);
               kit.Lathe({{0.3F, 0.04F}, {0.2F, 0.28F}, {0.11F, 0.48F}, {0, 0.66F}}, kHat, 8)
                   .Deform([](Vec3 p) {
                       // The crown droops with the cube of the height. At the tip, 0.66 cubed is
                       // 0.29, which moves it to about (0.26, 0.56, -0.14). At the foot, 0.04, the
                       // shift is next to nothing, so the hat stays on its brim.
                       return p + Vec3{0.9F, -0.35F, -0.5F} * (p.y * p.y * p.y);
                   })
                   .Mottle();
               kit.Cylinder(0.305F, 0.275F, 0.08F, kGold, 8).At(0, 0.05F, 0);
               // Placed by hand where the bent tip ends up, so it has to follow a change to the
               // bend or to the height of the crown.
               kit.Blob(kOne * 0.06F, kHeal, 0).At(0.27F, 0.55F, -0.15F).Glow();
           })
            .Rotate(-13, 0, 0)
            .At(0, 0.4F, -0.01F);
    });
}

void BuildStormcaller(CharacterKit& body) {
    constexpr Color kSky = Color::Hex(0x3FA9E8);
    constexpr Color kStorm = Color::Hex(0x27406E);
    constexpr Color kUmber = Color::Hex(0x9A6442);
    MeshKit& kit = body.kit;
    const TrunkShape trunk{.hips = 0.2F, .belly = 0.2F, .chest = 0.28F};
    body.Trunk(trunk, kStorm, kSky);
    body.Skirt(0.205F, 0.27F, 0.22F, kSky, kSnow);
    body.Arms({0.088F, 0.07F, 0.062F, kUmber, kUmber});
    body.Cuffs(0.085F, kGold);
    body.Fists(0.17F, kUmber);
    body.Legs({0.1F, 0.08F, 0.07F, kStorm, kStorm});
    body.BootTops(0.105F, 0.2F, kSteel);
    body.Boots(0.28F, kSteel);
    body.Belt(trunk, kStorm, kGold);
    body.Face({.skin = kUmber, .hair = kSnow, .frown = 14, .nose = 0.044F});
    body.On(Bone::Chest, [&] {
        Bolt(kit, 0.24F).Rotate(8, 0, 0).At(0, 0.08F, 0.18F);
        // A mantle of cloud.
        kit.Blob({0.15F, 0.1F, 0.15F}, kSnow).At(0.28F, 0.28F, 0).MirrorX();
        kit.Blob({0.14F, 0.1F, 0.12F}, kSnow).At(0.12F, 0.27F, -0.19F).MirrorX();
        // The cape turns about its upper edge at y = 0, so that edge stays on the shoulders while
        // the hem swings back by roughly 0.2. The gradient is laid on before the turn, along the
        // upright cloth.
        kit.Extrude({{-0.22F, 0},
                     {0.22F, 0},
                     {0.34F, -0.74F},
                     {0.17F, -0.62F},
                     {0, -0.78F},
                     {-0.17F, -0.62F},
                     {-0.34F, -0.74F}},
                    0.03F, kStorm)
            .Gradient(kSky, kStorm)
            .Rotate(16, 0, 0)
            .At(0, 0.25F, -0.2F);
    });
    body.On(Bone::Head, [&] {
        body.Wrap({{0.335F, 0.37F}, {0.31F, 0.49F}, {0.19F, 0.6F}, {0, 0.64F}}, kSteel, 0.97F);
        // The rim stays outside the helmet: at 0.42 it measures 0.345 against about 0.325.
        body.Wrap({{0.35F, 0.36F}, {0.345F, 0.42F}}, kGold, 0.97F);
        Bolt(kit, 0.34F).At(0, 0.56F, 0.31F);
        // A wing cut flat with its root at the origin. The yaw turns its outer end backwards by
        // half its reach, and mirroring afterwards sweeps the other one back too.
        kit.Extrude({{0, 0},
                     {0.15F, 0.04F},
                     {0.22F, 0.15F},
                     {0.16F, 0.14F},
                     {0.26F, 0.28F},
                     {0.18F, 0.26F},
                     {0.24F, 0.44F},
                     {0.04F, 0.24F}},
                    0.04F, kSnow)
            .Gradient(kFrost, kSnow)
            .Rotate(0, 30, 0)
            .At(0.27F, 0.38F, 0.02F)
            .MirrorX();
        // Turned over so that it hangs point down, from 0.37 to 0.01. Its wide end starts behind
        // the helmet's rim, which hides it.
        kit.Cone(0.075F, 0.36F, kSnow, 4).Rotate(180, 0, 0).At(0.26F, 0.37F, 0.14F).MirrorX();
    });
}

}  // namespace game::content
