// The sheriff, the lumberjack, the ranger and the drifter.
#include "content/models/characters/CharacterKit.h"

namespace game::content {
namespace {
using namespace palette;
// Short local alias, so that what sits on the face moves with the kit's own face plane.
constexpr float kFaceZ = CharacterKit::kFaceZ;

/// Lifts the sides of a brim.
auto Curled(float amount) {
    // The lift grows with the square of x, so front and back stay put while the sides rise: at x =
    // 0.45 and amount 0.6 it is 0.45 * 0.45 * 0.6, about 0.12. The amount is captured by value
    // because the lambda outlives this call.
    return [amount](Vec3 p) { return p + kUp * (p.x * p.x * amount); };
}
}  // namespace

void BuildSheriff(CharacterKit& body) {
    constexpr Color kHat = Color::Hex(0xDDAA62);
    constexpr Color kJeans = Color::Hex(0x3F62A3);
    constexpr Color kHair = Color::Hex(0x5B3A26);
    MeshKit& kit = body.kit;
    // Trunk and Belt take the same shape, so a change of girth here keeps the belt fitting the
    // waist.
    const TrunkShape trunk{.hips = 0.225F, .belly = 0.235F, .chest = 0.265F};
    // Repaints a front panel as the shirt between the leather sides. A face must look forwards,
    // hardly turn sideways and lie above 0.77, which keeps the jeans below out of it. These
    // heights are those of the whole figure, not of a bone.
    body.Trunk(trunk, kJeans, kLeather).PaintFaces([](Vec3 middle, Vec3 normal, Color color) {
        return normal.z > 0.5F && std::abs(normal.x) < 0.2F && middle.y > 0.77F ? kCream : color;
    });
    body.Arms({.upper = kCream, .lower = kCream});
    body.Cuffs(0.078F, kLeather);
    body.Fists(0.17F, kSkin);
    body.Legs({0.11F, 0.09F, 0.075F, kJeans, kJeans});
    body.BootTops(0.105F, 0.16F, kWoodDark);
    body.Boots(0.29F, kWoodDark);
    body.Belt(trunk, kWoodDark, kGold);
    body.Face({.hair = kHair, .frown = 12, .smile = false});
    // The lambda captures by reference and places its parts in the space of the named bone, so
    // they follow that bone.
    body.On(Bone::Chest, [&] {
        body.Wrap({{0.22F, 0.25F}, {0.19F, 0.33F}}, kRed, 0.9F);
        kit.Extrude({{-0.12F, 0}, {0.12F, 0}, {0, -0.15F}}, 0.04F, kRed).At(0, 0.28F, 0.19F);
        body.Star(0.07F, kGold).Rotate(0, -30, 0).At(-0.14F, 0.13F, 0.165F).Glow(0.25F);
    });
    body.On(Bone::RightThigh, [&] {
        kit.TaperedBox({0.05F, 0.2F, 0.07F}, {1.2F, 1.8F}, kLeather).At(0.125F, -0.06F, 0);
    });
    body.On(Bone::Head, [&] {
        // Half a moustache. The outline starts and ends on x = 0, so the mirrored half meets it
        // there without a gap.
        kit.Extrude({{0, 0.025F}, {0.11F, 0.015F}, {0.175F, -0.065F}, {0.09F, -0.04F}, {0, -0.025F}}, 0.05F, kHair)
            .At(0, 0.125F, kFaceZ + 0.01F)
            .MirrorX();
        // Brim, crown, band and star are modelled upright around y = 0 and grouped, so that one
        // tilt and one move carry them together. The negative pitch lifts the front edge by about
        // 0.45 * sin 12, or 0.09.
        kit.Group([&] {
               kit.Lathe({{0.28F, -0.01F}, {0.45F, 0}, {0.45F, 0.025F}, {0.28F, 0.04F}}, kHat, 12).Deform(Curled(0.6F));
               // The last point lies lower than the one before it, 0.25 after 0.3, which dents the
               // top of the crown.
               body.Wrap({{0.3F, 0.02F}, {0.25F, 0.26F}, {0.17F, 0.3F}, {0.05F, 0.25F}}, kHat, 1);
               // The band has to stay wider than the crown beneath it: at height 0.04 the crown
               // measures about 0.296 and the band 0.31. If you widen the crown, widen this too.
               body.Wrap({{0.31F, 0.04F}, {0.297F, 0.125F}}, kWoodDark, 1);
               body.Star(0.06F, kGold).At(0, 0.1F, 0.29F).Glow(0.25F);
           })
            .Rotate(-12, 0, 0)
            .At(0, 0.38F, -0.01F);
    });
}

void BuildLumberjack(CharacterKit& body) {
    constexpr Color kShirt = Color::Hex(0xD23F34);
    constexpr Color kCheck = Color::Hex(0x7E2226);
    constexpr Color kTrousers = Color::Hex(0x34465E);
    constexpr Color kGinger = Color::Hex(0xC8662A);
    constexpr Color kWool = Color::Hex(0x1F8A86);
    MeshKit& kit = body.kit;
    const TrunkShape trunk{.hips = 0.265F, .belly = 0.31F, .chest = 0.33F, .depth = 0.74F, .paunch = 0.03F};
    // A chequered shirt: three rows by height, and columns 45 degrees of yaw wide. Even sums of
    // row and column take the dark colour. A face at yaw 90 and height 1.0 gives 2 + 1 = 3 and
    // stays red; at height 0.8 it gives 2 + 0 and turns dark. Negative sums work too, since an odd
    // one leaves -1, not 0. Yaws of 180 and -180 give 4 and -4, both even, so the pattern meets at
    // the back. The test against 0.76 spares the trousers.
    body.Trunk(trunk, kTrousers, kShirt).PaintFaces([&](Vec3 middle, Vec3 normal, Color color) {
        const int row = middle.y < 0.93F ? 0 : middle.y < 1.18F ? 1 : 2;
        return middle.y > 0.76F && (RoundToInt(YawOf(normal) / 45) + row) % 2 == 0 ? kCheck : color;
    });
    body.Arms({0.125F, 0.1F, 0.085F, kShirt, kSkin});
    // A dark ring at the end of the sleeve, above the bare forearm.
    body.OnBoth(Bone::RightUpperArm, [&] { kit.Cylinder(0.118F, 0.08F, kCheck, 6).At(0, -0.27F, 0); });
    body.Fists(0.2F, kSkin);
    body.Legs({0.13F, 0.11F, 0.09F, kTrousers, kTrousers});
    body.BootTops(0.125F, 0.12F, kBrass);
    body.Boots(0.33F, kWood);
    body.Belt(trunk, kWoodDark, kSteel);
    body.Face({.hair = kGinger, .frown = -6, .nose = 0.062F, .smile = false});
    body.On(Bone::Chest, [&] {
        // An axe upright around its own origin: the shaft runs from -0.3 to 0.25. Tilting it
        // before the mirroring makes the second axe lean the other way, so the two cross on the
        // back at height 0.05.
        kit.Group([&] {
               kit.Cylinder(0.022F, 0.55F, kWoodLight, 5).At(0, -0.3F, 0);
               kit.TaperedBox({0.08F, 0.16F, 0.04F}, {2, 0.3F}, kSteel).Rotate(0, 0, -90).At(0.06F, 0.2F, 0);
           })
            .Rotate(0, 0, -35)
            .At(0, 0.05F, -0.25F)
            .MirrorX();
    });
    body.On(Bone::Head, [&] {
        // The beard is cut as one flat slab, then its sides are bent backwards by 1.1 * x * x,
        // which is about 0.09 at the outermost 0.28, to follow the jaw.
        kit.Extrude({{-0.28F, 0.2F},
                     {-0.2F, 0.2F},
                     {-0.14F, 0.14F},
                     {0.14F, 0.14F},
                     {0.2F, 0.2F},
                     {0.28F, 0.2F},
                     {0.27F, -0.02F},
                     {0.15F, -0.17F},
                     {0.06F, -0.15F},
                     {0, -0.22F},
                     {-0.06F, -0.15F},
                     {-0.15F, -0.17F},
                     {-0.27F, -0.02F}},
                    0.22F, kGinger)
            .Deform([](Vec3 p) { return p - kForward * (p.x * p.x * 1.1F); })
            .At(0, 0, 0.2F)
            .Mottle();
        // Stands barely in front of the beard, whose face lies near z = 0.31; further back it
        // would sink in.
        kit.Box({0.11F, 0.03F, 0.02F}, kCream).At(0, 0.065F, 0.305F);
        kit.Group([&] {
               body.Wrap({{0.33F, 0.05F}, {0.28F, 0.2F}, {0.13F, 0.3F}}, kWool, 0.98F).Mottle();
               body.Wrap({{0.355F, 0}, {0.345F, 0.1F}}, kWool.Scaled(1.25F), 0.98F);
               // Its lower end, at about 0.255, is sunk into the crown that ends at 0.3, so no gap
               // shows.
               kit.Blob(kOne * 0.095F, kCream).At(0, 0.35F, 0);
           })
            .Rotate(-9, 0, 0)
            .At(0, 0.34F, -0.01F);
    });
}

void BuildRanger(CharacterKit& body) {
    constexpr Color kTunic = Color::Hex(0x2F8F55);
    constexpr Color kCloak = Color::Hex(0x1D5F45);
    constexpr Color kHose = Color::Hex(0xD9C9A0);
    constexpr Color kBlonde = Color::Hex(0xF3C552);
    MeshKit& kit = body.kit;
    const TrunkShape trunk{.hips = 0.19F, .belly = 0.18F, .chest = 0.225F};
    body.Trunk(trunk, kTunic, kTunic);
    // The waist is 0.005 wider than the hips of the trunk, which keeps the skirt outside it.
    body.Skirt(0.195F, 0.27F, 0.24F, kTunic, kBlonde);
    body.Arms({0.075F, 0.058F, 0.055F, kHose, kLeather});
    body.Fists(0.15F, kSkin);
    body.Legs({0.09F, 0.075F, 0.06F, kHose, kLeather});
    body.BootTops(0.095F, 0.25F, kLeather);
    body.Boots(0.26F, kLeather);
    body.Belt(trunk, kWoodDark, kBrass);
    body.Face({.hair = kBlonde, .frown = 6, .nose = 0.036F, .blush = true});
    body.On(Bone::Chest, [&] {
        body.Wrap({{0.36F, 0.17F}, {0.29F, 0.29F}, {0.15F, 0.34F}}, kCloak, 0.6F);
        kit.Sphere(0.035F, kGold, 5, 3).At(0, 0.23F, 0.19F);
        // The strap runs from the right shoulder to the left of the waist, matching the quiver,
        // whose top leans towards the right shoulder.
        kit.Beam({0.15F, 0.2F, 0.15F}, {-0.13F, -0.14F, 0.125F}, {0.05F, 0.03F}, kWoodDark);
        kit.Group([&] {
               kit.Cylinder(0.065F, 0.085F, 0.46F, kWood, 6);
               // One arrow, repeated three times around the quiver's axis. This has to happen
               // before the quiver is tilted, while that axis is still upright. The shaft starts
               // at 0.44, just below the rim at 0.46, as the rest would be hidden.
               kit.Group([&] {
                      kit.Cylinder(0.01F, 0.2F, kWoodLight, 3).At(0.04F, 0.44F, 0);
                      kit.Cone(0.04F, 0.14F, kRed, 3).Rotate(180, 0, 0).At(0.045F, 0.7F, 0);
                  })
                   .Around(3);
           })
            .Rotate(0, 0, -38)
            .At(-0.08F, -0.1F, -0.24F);
    });
    body.On(Bone::Head, [&] {
        kit.Extrude({{-0.27F, 0.1F},
                     {0.27F, 0.1F},
                     {0.27F, -0.09F},
                     {0.17F, 0.0F},
                     {-0.1F, 0.02F},
                     {-0.2F, -0.02F},
                     {-0.27F, -0.16F}},
                    0.14F, kBlonde)
            .At(0, 0.35F, 0.2F);
        // A braid of four shrinking blobs that comes down and forwards, ending in a red one.
        // Neighbours lie about 0.124 apart while the last two radii add up to 0.13, so a longer
        // step would break the chain.
        for (int i = 0; i < 4; ++i) {
            const auto step = float(i);
            kit.Blob(kOne * (0.085F - step * 0.008F), i == 3 ? kRed : kBlonde)
                .At(-0.27F + step * 0.02F, 0.1F - step * 0.1F, step * 0.07F);
        }
        kit.Group([&] {
               // Draws the front of the brim out to a point and lowers it: z = 0.37 becomes about
               // 0.54, and y drops by 0.0185. Points up to z = 0.25 keep their depth.
               const auto beak = [](Vec3 p) { return Vec3{p.x, p.y - p.z * 0.05F, p.z > 0.25F ? p.z * 1.45F : p.z}; };
               kit.Lathe({{0.32F, 0}, {0.37F, 0.1F}, {0.3F, 0.06F}}, kCloak, 8).Deform(beak);
               // Sweeps the crown backwards by twice the square of the height. The tip at 0.36
               // moves by 0.26 while the foot at 0.04 hardly moves, so it stays seated in the
               // brim.
               kit.Lathe({{0.31F, 0.04F}, {0.2F, 0.22F}, {0, 0.36F}}, kTunic, 8).Deform([](Vec3 p) {
                   return p - kForward * (p.y * p.y * 2);
               });
               // The quill is at the outline's origin, so the feather turns about the point where
               // it is stuck into the hat.
               kit.Extrude({{0, 0}, {0.075F, 0.17F}, {0.06F, 0.33F}, {0, 0.46F}, {-0.05F, 0.22F}}, 0.025F, kRed)
                   .Rotate(-35, -35, -15)
                   .At(0.27F, 0.06F, 0.06F);
           })
            .Rotate(-8, 0, -5)
            .At(0, 0.4F, -0.01F);
    });
}

void BuildDrifter(CharacterKit& body) {
    constexpr Color kPoncho = Color::Hex(0xE8772E);
    constexpr Color kStripe = Color::Hex(0x1E9C9A);
    constexpr Color kTan = Color::Hex(0xC98B5C);
    constexpr Color kCloth = Color::Hex(0x4A3B45);
    constexpr Color kStraw = Color::Hex(0xEED68A);
    MeshKit& kit = body.kit;
    const TrunkShape trunk{.hips = 0.2F, .belly = 0.2F, .chest = 0.23F};
    body.Trunk(trunk, kCloth, kCloth);
    body.Arms({0.075F, 0.065F, 0.06F, kPoncho, kCloth});
    body.Cuffs(0.072F, kBone);
    body.Fists(0.16F, kTan);
    body.Legs({0.1F, 0.095F, 0.07F, kCloth, kCloth});
    body.BootTops(0.095F, 0.17F, kBone);
    body.Boots(0.28F, kLeather);
    body.Belt(trunk, kLeather, kStripe);
    body.Face({.skin = kTan, .hair = kCharcoal, .frown = 15, .nose = 0.03F, .smile = false});
    body.On(Bone::Chest, [&] {
        // The poncho hangs to a point in front and behind, and rides up over the arms.
        kit.Lathe({{0.42F, 0.1F}, {0.405F, 0.14F}, {0.385F, 0.19F}, {0.37F, 0.22F}, {0.32F, 0.29F}, {0.15F, 0.35F}},
                  kPoncho, 8)
            .PaintFaces([&](Vec3 middle, Vec3, Color color) {
                // The limits are the heights of the profile's own rings, so whole bands change
                // colour. Paint before the deformation: afterwards the heights no longer match.
                return middle.y < 0.14F ? kCream : middle.y < 0.19F ? kStripe : middle.y < 0.22F ? kGold : color;
            })
            .Deform([](Vec3 p) {
                // The hang fades out towards the neck and towards the arms. At y = 0.1 and x = 0
                // it is 1 * 0.42 * 0.62 = 0.26, at x = 0.42 it is 0, and above y = 0.33 it is 0 as
                // well. The 0.42 is the widest radius of the profile; a wider one would turn the
                // hang into a lift. Depth is then squashed to 0.58.
                const float hang = Clamp01((0.33F - p.y) * 5) * (0.42F - std::abs(p.x)) * 0.62F;
                return Vec3{p.x, p.y - hang, p.z * 0.58F};
            });
        // Lies just behind the poncho, whose squashed back reaches 0.42 * 0.58, about 0.244.
        kit.Extrude({{-0.25F, -0.12F}, {-0.2F, -0.17F}, {0, -0.02F}, {0.2F, -0.17F}, {0.25F, -0.12F}, {0, 0.1F}},
                    0.035F, kWoodLight)
            .Rotate(0, 0, 25)
            .At(0, 0.08F, -0.255F);
    });
    body.On(Bone::Head, [&] {
        kit.BevelBox({0.57F, 0.19F, 0.54F}, 0.06F, kStripe).At(0, 0.08F, 0.012F);
        // The hanging corner of the neckerchief, set slightly in front of the box that wraps the
        // lower face.
        kit.Extrude({{-0.19F, 0.06F}, {0.19F, 0.06F}, {0, -0.13F}}, 0.05F, kStripe).At(0, 0.02F, 0.262F);
        kit.Lathe({{0.28F, 0.03F}, {0.52F, 0}, {0.46F, 0.055F}, {0.4F, 0.09F}, {0.08F, 0.3F}, {0, 0.37F}}, kStraw, 12)
            .PaintFaces([&](Vec3 middle, Vec3, Color color) {
                // Picks two rings of the profile, the one from 0.055 to 0.09 as a hatband and the
                // tip above 0.3. It has to run before the tilt, which would mix height with depth.
                return (middle.y > 0.055F && middle.y < 0.09F) || middle.y > 0.3F ? kRust : color;
            })
            .Mottle()
            .Rotate(-14, 0, 0)
            .At(0, 0.37F, -0.02F);
    });
}

}  // namespace game::content
