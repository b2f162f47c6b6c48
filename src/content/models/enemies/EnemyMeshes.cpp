/*
 * Builds the enemies out of simple coloured shapes and registers a builder for each mesh under a
 * name, by which it is later looked up. A builder sets up a body from the proportions of its kind,
 * lays trunk and limbs over it, then hangs heads, weapons and growths from single bones. Shapes
 * are chained: colour, deformation, turn and move apply in the order written, so swapping them
 * changes the result. The shambler has one mesh for each wound state, the other kinds have one.
 * Registration has to come before a lookup can find these names.
 */
#include "content/models/enemies/EnemyMeshes.h"

#include "content/models/humanoid/BodyKit.h"

namespace game::content {
namespace {
using namespace enemy_colors;
using palette::kBone;

constexpr Color kMaw = Color::Hex(0x47182A);
constexpr Color kWound = Color::Hex(0xC22F3A);
constexpr float kSkinGlow = 0.28F;  // keeps a body from sinking into the night

/// A flat patch that faces forwards.
MeshKit::Part Patch(MeshKit& kit, Vec2 size, Color color) { return kit.Plane(size, color).Rotate(90, 0, 0); }

/// It bulges, so that a camera above still sees it. `slant` lifts the outer corner of a right eye.
MeshKit::Part Eye(MeshKit& kit, Vec2 size, Color color, float slant = 0) {
    // The cone is turned to point forwards first, so the scale sets width and height and leaves
    // the bulge at 0.09. The radius of 0.62 makes the eye somewhat wider than the given size: 0.17
    // gives about 0.21 across. The slant comes after the scale, so it turns the oval without
    // skewing it.
    return kit.Cone(0.62F, 0.09F, color, 5).Rotate(90, 0, 0).Scale({size, 1}).Rotate(0, 0, slant).Glow();
}

// The base sits at `from` and the point at `to`. The cone is turned while its base is still at the
// origin and moved afterwards. The two points must differ, since the direction is taken from their
// difference.
MeshKit::Part Spike(MeshKit& kit, Vec3 from, Vec3 to, float radius, Color color, int sides = 4) {
    return kit.Cone(radius, Distance(from, to), color, sides).Rotate(FromToRotation(kUp, to - from)).At(from);
}

/// An open hand with three fingers.
void Claws(BodyKit& body, float size, Color skin, Color nails) {
    // Everything is a multiple of `size`, so the hand keeps its shape at other sizes. The fingers
    // spread by half again from root to tip: 0.33 goes to 0.495.
    MeshKit& kit = body.kit;
    body.OnBoth(Bone::RightHand, [&] {
        kit.TaperedBox(Vec3{1, 0.8F, 0.55F} * size, {0.65F, 0.9F}, skin).At(0, -size * 0.35F, 0);
        for (const float finger : {-0.33F, 0.F, 0.33F}) {
            Spike(kit, Vec3{finger, -0.7F, 0} * size, Vec3{finger * 1.5F, -1.5F, -0.3F} * size, size * 0.22F, nails, 3);
        }
    });
}

// Wounds run from 0 to 2: unhurt, skull open, and one eye gone as well.
void ShamblerHead(BodyKit& body, int wounds) {
    MeshKit& kit = body.kit;
    body.Head({0.52F, 0.48F, 0.46F}, kShamblerSkin).Glow(kSkinGlow);
    body.On(Bone::Head, [&] {
        // The head is 0.46 deep, so its front lies at 0.23. Flat patches go a few thousandths in
        // front of it, as in the same plane they would flicker.
        Patch(kit, {0.37F, 0.17F}, Color::Hex(0x39503F)).At(0, 0.3F, 0.233F);
        Eye(kit, {0.17F, 0.17F}, kShamblerEyes).At(-0.11F, 0.3F, 0.23F);
        if (wounds < 2) Eye(kit, {0.12F, 0.12F}, kShamblerEyes).At(0.115F, 0.3F, 0.23F);
        // The jaw hangs more askew with the wounds, at a roll of 6, 13 and 20 degrees. Its painted
        // top is the inside of the mouth.
        kit.Box({0.34F, 0.1F, 0.2F}, kShamblerSkin.Scaled(0.88F))
            .PaintTop(kMaw)
            .Rotate(14, 0, 6 + 7 * float(wounds))
            .At(0, 0.02F, 0.23F);
        Patch(kit, {0.28F, 0.1F}, kMaw).At(0, 0.12F, 0.234F);
        // Teeth lie over the mouth at 0.234, hence 0.238. The copy moves relative to the first
        // tooth, from x = -0.06 to 0.07.
        Patch(kit, {0.06F, 0.06F}, kBone).At(-0.06F, 0.14F, 0.238F).Copy().At(0.13F, 0, 0);
        if (wounds == 0) {
            for (const Vec3& tip :
                 {Vec3{-0.26F, 0.62F, 0.06F}, Vec3{-0.06F, 0.72F, -0.08F}, Vec3{0.1F, 0.62F, -0.26F}}) {
                // The root is drawn in towards the middle and set at height 0.44, inside a head
                // 0.48 tall, so tufts fan outwards with their bases hidden. The tip at x = -0.26
                // starts from x = -0.104.
                Spike(kit, WithY(tip * 0.4F, 0.44F), tip, 0.1F, Color::Hex(0x54405E), 3);
            }
        } else {
            kit.Blob({0.19F, 0.12F, 0.19F}, wounds == 1 ? Color::Hex(0xF08CA0) : kWound)
                .Mottle(0.12F)
                .Glow(0.2F)
                .At(0.06F, 0.47F, -0.01F);
        }
    });
}

void Shambler(MeshKit& kit, int wounds) {
    constexpr Color kTrousers = Color::Hex(0x5F5C9E);
    BodyKit body(kit, ProportionsOf(EnemyKind::shambler), 4);
    // In the last state the shirt is gone, so trunk and upper arms take a darker skin colour.
    const Color top = wounds == 2 ? kShamblerSkin.Scaled(0.85F) : kShamblerShirt;
    body.Trunk({.hips = 0.21F, .belly = 0.22F, .chest = 0.28F}, kTrousers, top)
        .PaintFaces([wounds](Vec3 middle, Vec3, Color color) {
            // The first wound opens the right side above 0.9. The second adds a strip across the
            // body between 0.9 and 1.1: a face at x = -0.1 and height 1.0 is torn in that state
            // alone.
            const bool torn = middle.y > 0.9F && (middle.x > 0.05F || (wounds == 2 && middle.y < 1.1F));
            return wounds > 0 && torn ? kWound : color;
        })
        .Glow(kSkinGlow);
    body.On(Bone::Spine, [&] {  // the ragged hem of the shirt
        // One rag, seen from both sides and repeated every 72 degrees. The scale comes after the
        // repetition, so it makes the whole ring oval; before it, each rag would be stretched
        // along its own direction.
        kit.Triangle({-0.12F, 0.04F, 0.19F}, {0, -0.17F, 0.24F}, {0.12F, 0.04F, 0.19F}, kShamblerShirt.Scaled(0.85F))
            .TwoSided()
            .Around(5)
            .Scale({1.15F, 1, 0.85F});
    });
    if (wounds == 2) {
        body.On(Bone::Chest, [&] {
            // Two ribs, at 0.02 and 0.02 + 0.09, as the second move adds to the copied place.
            kit.Box({0.46F, 0.04F, 0.41F}, kBone).Glow(kSkinGlow).At(0, 0.02F, 0).Copy().At(0, 0.09F, 0);
        });
    }
    // Arms and claws share a group so that one pass paints the wounds over both, by their place on
    // the whole body.
    kit.Group([&] {
           body.Arms({.root = 0.1F, .joint = 0.08F, .end = 0.07F, .upper = top, .lower = kShamblerSkin});
           Claws(body, 0.21F, kShamblerSkin, kShamblerSkin);
       })
        .PaintFaces([wounds](Vec3 middle, Vec3, Color color) {
            // In the last state the left arm is bare bone below 0.9 and raw above, and the early
            // return leaves the right arm to the next line. That one is raw above 0.9 from the
            // first wound on.
            if (wounds == 2 && middle.x < 0) return middle.y < 0.9F ? kBone : kWound;
            return wounds > 0 && middle.x > 0 && middle.y > 0.9F ? kWound : color;
        })
        .Glow(kSkinGlow);
    body.Legs({.root = 0.115F, .joint = 0.095F, .end = 0.065F, .upper = kTrousers, .lower = kTrousers});
    body.Boots(0.28F, palette::kLeather);
    ShamblerHead(body, wounds);
}

// A robed thing of the bog, under a glowing toadstool cap.
void Healer(MeshKit& kit) {
    constexpr Color kRobe = Color::Hex(0x8F6BC4);
    constexpr Color kTrim = Color::Hex(0xF0D890);
    constexpr Color kCap = Color::Hex(0x35D19A);
    BodyKit body(kit, ProportionsOf(EnemyKind::healer), 4);
    // The group gives cloth and skin the same faint glow. The cap, eyes and crystal are built
    // outside it because they have their own strengths.
    kit.Group([&] {
           body.Trunk({.hips = 0.22F, .belly = 0.2F, .chest = 0.25F}, kTrim, kRobe);
           body.Arms({.root = 0.08F, .joint = 0.09F, .end = 0.15F, .upper = kRobe, .lower = kRobe});
           body.Legs({.upper = kRobe, .lower = kRobe.Scaled(0.6F)});
           body.On(Bone::Hips, [&] {
               // The lowest ring, from -0.56 to -0.42, becomes the hem; the limit of -0.43 lies
               // just below the ring where it ends.
               kit.Lathe({{0.47F, -0.56F}, {0.42F, -0.42F}, {0.17F, 0.04F}}, kRobe, 7)
                   .PaintFaces([=](Vec3 middle, Vec3, Color color) { return middle.y < -0.43F ? kTrim : color; });
           });
           body.On(Bone::Head, [&] {
               kit.TaperedBox({0.3F, 0.46F, 0.34F}, {1.3F, 1.05F}, kShamblerSkin).At(0, 0.21F, 0.02F);
           });
       })
        .Glow(kSkinGlow);
    body.On(Bone::Head, [&] {
        kit.Group([&] {
               kit.Lathe({{0.5F, 0}, {0.38F, 0.2F}, {0, 0.33F}}, kCap, 8).Glow(0.45F);
               // The spot is tilted, moved out to the front of the cap and set aglow before it is
               // repeated, so the five share all of that. They circle the cap's axis while it is
               // still upright.
               kit.Cone(0.11F, 0.05F, Color::Hex(0xEFFFE0), 5).Rotate(42, 0, 0).At(0, 0.19F, 0.35F).Glow().Around(5);
           })
            .Rotate(-18, 0, 6)
            .At(0, 0.42F, -0.06F);
        Patch(kit, {0.31F, 0.14F}, Color::Hex(0x12262A)).At(0, 0.23F, 0.2F);
        Eye(kit, {0.12F, 0.1F}, kHealerLight, 18).At(0.08F, 0.23F, 0.2F).MirrorX();
    });
    body.OnBoth(Bone::RightHand, [&] { kit.Box(kOne * 0.14F, kShamblerSkin).At(0, -0.08F, 0); });
    body.On(Bone::RightHand, [&] {
        // The centre of the box that forms the hand. The staff is measured from here, so it runs
        // through the grip and not beside it.
        const Vec3 fist{0, -0.08F, 0};
        const Vec3 crystal = fist + kForward * 1.08F;
        kit.Limb(fist - kForward * 0.7F, crystal - kForward * 0.2F, 0.03F, 0.05F, palette::kWoodLight, 4);
        // A prong that rises from the staff and ends beside the crystal. The staff lies on x = 0,
        // so the mirrored prong springs from the same spot.
        Spike(kit, crystal - kForward * 0.26F, crystal + Vec3{0.26F, 0, 0.04F}, 0.05F, palette::kWoodLight, 3)
            .MirrorX();
        // Modelled upright with the longer end up, then tipped forwards so that this end points
        // away from the hand.
        kit.Lathe({{0, -0.2F}, {0.15F, 0}, {0, 0.27F}}, kHealerLight, 4)
            .Mottle(0.15F)
            .Rotate(90, 0, 0)
            .At(crystal)
            .Glow();
    });
}

void Thrower(MeshKit& kit) {
    constexpr Color kPlate = Color::Hex(0xC3CFE2);
    constexpr Color kMail = Color::Hex(0x6A5A94);
    constexpr Color kSkin = Color::Hex(0xD3C0F0);
    BodyKit body(kit, ProportionsOf(EnemyKind::thrower), 4);
    body.Trunk({.hips = 0.25F, .belly = 0.26F, .chest = 0.34F}, kMail, kPlate).Glow(kSkinGlow);
    body.Arms({.root = 0.11F, .joint = 0.09F, .end = 0.11F, .upper = kSkin, .lower = kMail});
    body.Legs({.root = 0.13F, .joint = 0.11F, .end = 0.09F, .upper = kMail, .lower = kMail});
    body.Boots(0.32F, palette::kIron);
    // The pad leans outwards by 28 degrees, to slope down from the neck.
    body.OnBoth(Bone::RightUpperArm, [&] {
        kit.Cylinder(0.23F, 0.12F, 0.17F, kPlate, 5).PaintTop(palette::kBrass, 0.9F).Rotate(0, 0, -28).Glow(kSkinGlow);
    });
    body.On(Bone::LeftForearm, [&] {
        // A shield modelled facing up and turned by 90 degrees to face outwards from the left arm.
        // The boss is painted before the turn, while height still tells it from the rest: the dish
        // ends at 0.07.
        kit.Lathe({{0.3F, 0}, {0.11F, 0.07F}, {0, 0.17F}}, kMail, 6)
            .PaintFaces([](Vec3 middle, Vec3, Color color) { return middle.y > 0.08F ? palette::kBrass : color; })
            .Rotate(0, 0, 90)
            .At(-0.09F, -0.2F, 0);
    });
    body.On(Bone::RightHand, [&] { kit.Blob(kOne * 0.17F, kThrowerLight).Mottle(0.15F).At(0, -0.13F, 0).Glow(); });
    body.On(Bone::Chest, [&] {  // the basket of shot
        kit.Cylinder(0.16F, 0.24F, 0.42F, palette::kLeather, 5).Rotate(-12, 0, 0).At(0, -0.14F, -0.33F);
        // Leaning back by 12 degrees brings the basket's mouth to about (0, 0.27, -0.42), so the
        // heap of shot fills it. Change the lean and this has to move.
        kit.Blob({0.2F, 0.15F, 0.2F}, kThrowerLight, 0.25F).Mottle(0.2F).At(0, 0.3F, -0.42F).Glow(0.8F);
    });
    body.On(Bone::Head, [&] {
        kit.Box({0.34F, 0.16F, 0.36F}, kSkin).At(0, 0.06F, 0.04F).Glow(kSkinGlow);
        // Six sides turned by 30 degrees put a flat side in front, at about 0.29 * cos 30 = 0.251.
        // The visor at 0.253 rests on it; a corner in front would stick out through it.
        kit.Lathe({{0.29F, 0.1F}, {0.28F, 0.38F}, {0, 0.56F}}, kPlate, 6).Rotate(0, 30, 0).Glow(kSkinGlow);
        Patch(kit, {0.29F, 0.13F}, palette::kCharcoal).At(0, 0.27F, 0.253F);
        Eye(kit, {0.13F, 0.09F}, kThrowerLight, 15).At(0.08F, 0.27F, 0.25F).MirrorX();
        kit.Tube({{0.22F, 0.34F, 0}, {0.48F, 0.44F, 0.02F}, {0.5F, 0.8F, 0.1F}}, 0.11F, 0, kBone, 3)
            .Glow(kSkinGlow)
            .MirrorX();
    });
}

void Smasher(MeshKit& kit) {
    constexpr Color kHide = Color::Hex(0xEB9C84);
    BodyKit body(kit, ProportionsOf(EnemyKind::smasher));
    kit.Group([&] {
           body.Trunk({.hips = 0.27F, .belly = 0.36F, .chest = 0.52F, .depth = 0.7F, .paunch = 0.06F},
                      palette::kLeather, kHide);
           body.Arms({.root = 0.2F, .joint = 0.13F, .end = 0.17F, .upper = kHide, .lower = kHide.Scaled(0.9F)});
           body.Legs(
               {.root = 0.16F, .joint = 0.13F, .end = 0.11F, .upper = palette::kLeather, .lower = palette::kLeather});
           body.Boots(0.34F, kHide.Scaled(0.85F));
       })
        .Mottle(0.04F)
        .Glow(kSkinGlow);
    body.OnBoth(Bone::RightHand, [&] {
        kit.Cylinder(0.2F, 0.09F, palette::kIron, 5).At(0, -0.02F, 0);
        kit.Blob({0.25F, 0.24F, 0.27F}, palette::kRock).Mottle(0.1F).At(0, -0.17F, 0).Glow(kSkinGlow);
    });
    body.On(Bone::Chest, [&] {
        // Three spikes on the right, mirrored into six. They start within the back and rise
        // outwards and backwards.
        kit.Group([&] {
               Spike(kit, {0.4F, 0.28F, -0.05F}, {0.62F, 0.66F, -0.14F}, 0.1F, kBone);
               Spike(kit, {0.2F, 0.26F, -0.2F}, {0.3F, 0.58F, -0.48F}, 0.09F, kBone);
               Spike(kit, {0.12F, 0.06F, -0.24F}, {0.17F, 0.2F, -0.54F}, 0.08F, kBone);
           })
            .Glow(kSkinGlow)
            .MirrorX();
    });
    body.On(Bone::Head, [&] {
        // The skull is modelled around its own origin, then moved down and forwards as a whole.
        // The face patch and the eyes below are placed in the head's space, so they need moving by
        // hand along with it.
        kit.Group([&] {
               kit.TaperedBox({0.34F, 0.32F, 0.32F}, {0.72F, 0.85F}, kHide.Scaled(1.06F)).At(0, 0.14F, 0);
               kit.Box({0.38F, 0.13F, 0.28F}, kHide.Scaled(0.9F)).PaintTop(kMaw).At(0, 0, 0.09F);
               Spike(kit, {0.13F, 0.04F, 0.19F}, {0.19F, 0.24F, 0.26F}, 0.045F, kBone, 3).MirrorX();
           })
            .Glow(kSkinGlow)
            .At(0, -0.03F, 0.15F);
        Patch(kit, {0.27F, 0.1F}, kMaw).At(0, 0.17F, 0.304F);
        Eye(kit, {0.1F, 0.07F}, kSmasherLight, 22).At(0.07F, 0.17F, 0.29F).MirrorX();
    });
}

void Exploder(MeshKit& kit) {
    constexpr Color kSkin = Color::Hex(0xEFD98A);
    constexpr Color kBelly = Color::Hex(0xF28A30);
    constexpr float kGirth = 0.56F;
    constexpr Vec3 kMiddle{0, 0.18F, 0.06F};
    BodyKit body(kit, ProportionsOf(EnemyKind::exploder), 4);
    // The ball stands in for a trunk; hips and shoulders are set wide in the proportions so that
    // the limbs come out at its sides.
    body.On(Bone::Spine, [&] {
        kit.Sphere(kGirth, kBelly, 8, 6).Jitter(0.025F).Gradient(palette::kEmber, kSkin).Glow(0.35F).At(kMiddle);
        // Each boil is a yaw, a height above the middle in degrees, and a size.
        for (const Vec3& boil : {Vec3{25, 12, 0.19F}, Vec3{-38, 30, 0.14F}, Vec3{-20, -18, 0.12F}, Vec3{150, 38, 0.2F},
                                 Vec3{-135, 25, 0.16F}, Vec3{95, -5, 0.13F}}) {
            // The boil is lifted to 0.87 of the girth, which sinks its foot 0.07 into the skin,
            // then swung about the ball's middle and moved there. A height of 12 gives a pitch of
            // 78, just above straight ahead; -5 gives 95, just below. The move to the middle must
            // come last, or the boil would swing about the wrong point.
            kit.Lathe({{boil.z, 0}, {boil.z * 0.7F, boil.z * 0.75F}, {0, boil.z}}, kExploderLight, 5)
                .Mottle(0.1F)
                .At(0, kGirth * 0.87F, 0)
                .Rotate(90 - boil.y, boil.x, 0)
                .At(kMiddle)
                .Glow();
        }
    });
    kit.Group([&] {
           body.Arms({.root = 0.08F, .joint = 0.055F, .end = 0.075F, .upper = kSkin, .lower = kSkin});
           body.Legs({.root = 0.12F, .joint = 0.075F, .end = 0.06F, .upper = palette::kLeather, .lower = kSkin});
           body.Boots(0.27F, kSkin);
           body.Head({0.38F, 0.36F, 0.36F}, kSkin);
       })
        .Glow(kSkinGlow);
    body.On(Bone::Head, [&] {
        Eye(kit, {0.12F, 0.13F}, palette::kEmber).At(0.085F, 0.24F, 0.18F).MirrorX();
        Patch(kit, {0.12F, 0.09F}, kMaw).At(0, 0.11F, 0.184F);
    });
}

void Crawler(MeshKit& kit) {
    constexpr Color kSkin = Color::Hex(0xD2EEFF);
    constexpr Color kCold = Color::Hex(0x6C9FD6);
    BodyKit body(kit, ProportionsOf(EnemyKind::crawler), 4);
    kit.Group([&] {
           body.Trunk({.hips = 0.18F, .belly = 0.16F, .chest = 0.28F}, kCold, kCold);
           body.Arms({.root = 0.09F, .joint = 0.065F, .end = 0.07F, .upper = kSkin, .lower = kSkin});
           body.Legs({.root = 0.11F, .joint = 0.07F, .end = 0.055F, .upper = kCold, .lower = kSkin});
           body.Boots(0.24F, kSkin);
           Claws(body, 0.2F, kSkin, kCrawlerLight);
           body.Head({0.44F, 0.38F, 0.42F}, kSkin);
       })
        .Glow(kSkinGlow);
    // Gives the spikes of ice one look. It returns the part, so a call can still mirror it; those
    // on x = 0 are not mirrored, as the copy would fall on the original.
    const auto crystal = [&](Vec3 from, Vec3 to, float radius) {
        return Spike(kit, from, to, radius, kCrawlerLight).Mottle(0.2F).Glow(0.75F);
    };
    // The ice points backwards, towards -z, and gets shorter from the chest to the hips.
    body.On(Bone::Chest, [&] {
        crystal({0, 0.08F, -0.1F}, {0, 0, -0.92F}, 0.17F);
        crystal({0.15F, 0.16F, -0.08F}, {0.5F, 0.14F, -0.6F}, 0.12F).MirrorX();
    });
    body.On(Bone::Hips, [&] {
        crystal({0, 0.08F, -0.06F}, {0, -0.24F, -0.62F}, 0.13F);
        crystal({0.09F, 0.14F, -0.05F}, {0.36F, -0.04F, -0.42F}, 0.09F).MirrorX();
    });
    body.On(Bone::Head, [&] {
        Patch(kit, {0.32F, 0.24F}, Color::Hex(0x16305C)).At(0, 0.19F, 0.213F);
        Eye(kit, {0.15F, 0.1F}, kCrawlerLight, 24).At(0.1F, 0.25F, 0.21F).MirrorX();
        Spike(kit, {0.09F, 0.12F, 0.21F}, {0.07F, -0.1F, 0.27F}, 0.04F, kWhite, 3).Glow(0.4F).MirrorX();
    });
}

// State 0 adds no suffix and others add their number, such as "_2". Registration and lookup both
// go through here, so the names can't drift apart.
std::string MeshName(EnemyKind kind, int wounds) {
    return "enemy/" + NameOf(kind) + (wounds > 0 ? "_" + std::to_string(wounds) : "");
}
}  // namespace

// Gives what differs from the default figure; fields not named keep their defaults. The builders
// set up their bodies from it, so parts placed by hand may need to follow a change here.
Proportions ProportionsOf(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::shambler: return {.shoulderWidth = 0.29F, .upperArm = 0.29F, .forearm = 0.28F};
        case EnemyKind::healer: return {.shin = 0.3F, .hipWidth = 0.1F, .shoulderWidth = 0.25F};
        case EnemyKind::thrower: return {.hipWidth = 0.15F, .shoulderWidth = 0.37F, .upperArm = 0.29F};
        case EnemyKind::smasher:
            return {.shin = 0.22F,
                    .thigh = 0.25F,
                    .hipWidth = 0.18F,
                    .belly = 0.2F,
                    .chest = 0.38F,
                    .shoulderDrop = 0.13F,
                    .shoulderWidth = 0.53F,
                    .upperArm = 0.36F,
                    .forearm = 0.33F,
                    .palm = 0.17F};
        case EnemyKind::exploder:
            return {.hipWidth = 0.2F, .belly = 0.3F, .chest = 0.37F, .shoulderDrop = 0.2F, .shoulderWidth = 0.46F};
        case EnemyKind::crawler: return {.hipWidth = 0.14F, .upperArm = 0.38F, .forearm = 0.38F};
    }
    // Reached by a value outside the enumerators. Having no default label lets a compiler warn
    // when a new kind is not handled above.
    return {};
}

void RegisterEnemyMeshes() {
    for (int wounds = 0; wounds < kShamblerWoundStates; ++wounds) {
        // The state is captured by value because the builder is kept after the loop variable is
        // gone.
        RegisterMesh(MeshName(EnemyKind::shambler, wounds), [wounds](MeshKit& kit) { Shambler(kit, wounds); });
    }
    RegisterMesh(MeshName(EnemyKind::healer, 0), Healer);
    RegisterMesh(MeshName(EnemyKind::thrower, 0), Thrower);
    RegisterMesh(MeshName(EnemyKind::smasher, 0), Smasher);
    RegisterMesh(MeshName(EnemyKind::exploder, 0), Exploder);
    RegisterMesh(MeshName(EnemyKind::crawler, 0), Crawler);
}

// For the shambler, wounds must lie from 0 to kShamblerWoundStates - 1. Other kinds are registered
// with 0 alone, so a higher number forms a name that is not registered here.
const Mesh* EnemyMesh(EnemyKind kind, int wounds) { return MeshOf(MeshName(kind, wounds)); }

}  // namespace game::content
