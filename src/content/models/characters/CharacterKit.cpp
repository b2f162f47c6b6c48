/*
 * Models the pieces that characters have in common: the face, belts, cuffs, boot tops, skirts and
 * a star. Pieces built inside On or OnBoth use the space of the bone named there, while Skirt
 * works in body heights and picks bones by position. Wrap supplies the eight-sided shell for both
 * Belt and Skirt, so their fronts are flat in the same way.
 */
#include "content/models/characters/CharacterKit.h"

namespace game::content {

void CharacterKit::Face(const FaceLook& look) {
    const Color flush = Lerp(look.skin, palette::kRed, 0.22F);
    Head(kHead, look.skin);
    On(Bone::Head, [&] {
        kit.Group([&] {
               // Details are built for the +x side only, and MirrorX adds the other. The quarter
               // turn points the cylinder forwards, so the later y scale makes the eye tall rather
               // than deep.
               kit.Cylinder(0.036F, 0.016F, palette::kCharcoal, 8)
                   .Rotate(90, 0, 0)
                   .Scale({1, 1.4F, 1})
                   .At(kEyeX, kEyeY, kFaceZ - 0.006F);
               // The eye ends at kFaceZ + 0.010, so the glint at 0.012 lies just in front of it
               // and does not flicker.
               kit.Disc(0.012F, kWhite, 5)
                   .Rotate(90, 0, 0)
                   .At(kEyeX + 0.01F, kEyeY + 0.02F, kFaceZ + 0.012F)
                   .Glow(0.6F);
               kit.Box({0.11F, 0.03F, 0.03F}, look.hair).Rotate(0, 0, look.frown).At(kEyeX, kEyeY + 0.085F, kFaceZ);
               kit.Box({0.06F, 0.11F, 0.07F}, look.skin).At(kHead.x / 2 + 0.01F, 0.2F, 0.01F);
               if (look.blush) kit.Disc(0.035F, flush, 6).Rotate(90, 0, 0).At(0.15F, 0.14F, kFaceZ + 0.003F);
           })
            .MirrorX();
        // Blends 0.6 of the way to a flush that is itself 0.22 red, so the nose is about 13% red.
        kit.Sphere(look.nose, Lerp(look.skin, flush, 0.6F), 6, 3).At(0, 0.175F, kFaceZ + look.nose * 0.3F);
        if (look.smile) {
            kit.Extrude({{-0.065F, 0}, {0.065F, 0}, {0.03F, -0.034F}, {-0.03F, -0.034F}}, 0.01F, Color::Hex(0x7A2E2A))
                .At(0, 0.118F, kFaceZ);
        }
        // The hair is drawn in towards the crown, so that no hat has a corner through it.
        kit.BevelBox({kHead.x + 0.04F, 0.34F, 0.27F}, 0.07F, look.hair).At(0, 0.25F, -0.145F).Deform([](Vec3 p) {
            // The rings of the box lie at y = 0.08, 0.15, 0.35 and 0.42. The upper two are held
            // within 0.335 and 0.28 of the axis, while the limit of 1 leaves the lower two alone.
            return WithY(ClampLength(Flat(p), p.y > 0.4F ? 0.28F : p.y > 0.3F ? 0.335F : 1), p.y);
        });
    });
}

MeshKit::Part CharacterKit::Wrap(const std::vector<Vec2>& profile, Color color, float depth) {
    // Half of a 45 degree step brings a flat side to the front instead of an edge. The turn must
    // come before the depth scale, which flattens along z.
    return kit.Lathe(profile, color, 8).Rotate(0, 22.5F, 0).Scale({1, 1, depth});
}

void CharacterKit::Belt(const TrunkShape& trunk, Color strap, Color buckle) {
    const float radius = trunk.hips + 0.018F;
    // The flat front of an octagon lies at cos 22.5° = 0.924 of its radius, so 0.93 puts the
    // buckle just outside the strap.
    const float front = radius * trunk.depth * 0.93F + trunk.paunch;
    On(Bone::Hips, [&] {
        Wrap({{radius, 0.055F}, {radius, 0.125F}}, strap, trunk.depth).Deform([&](Vec3 p) {
            return p + kForward * (p.z > 0 ? trunk.paunch : 0);
        });
        kit.Box({0.1F, 0.085F, 0.03F}, buckle).At(0, 0.09F, front);
    });
}

void CharacterKit::Cuffs(float radius, Color color) {
    // The cylinder starts at the far end of the forearm and rises from there.
    OnBoth(Bone::RightForearm,
           [&] { kit.Cylinder(radius, radius * 0.95F, 0.075F, color, 6).At(0, -proportions.forearm, 0); });
}

void CharacterKit::BootTops(float radius, float height, Color color) {
    OnBoth(Bone::RightShin,
           [&] { kit.Cylinder(radius * 0.85F, radius, height, color, 6).At(0, -proportions.shin, 0); });
}

void CharacterKit::Skirt(float top, float bottom, float length, Color color, Color hem) {
    const float waist = proportions.HipHeight() + 0.08F;
    // The extra ring lies on the straight line from hem to waist, so it adds a colour border
    // without a bend. The length must exceed 0.05, or the band rises above the waist.
    const float band = waist - length + 0.05F;
    Wrap({{bottom, waist - length}, {Lerp(bottom, top, 0.05F / length), band}, {top, waist}}, color, 0.85F)
        .PaintFaces([=](Vec3 middle, Vec3, Color) { return middle.y < band ? hem : color; })
        .Bones([=](Vec3 p) {
            // The 0.01 margin keeps the band ring with the thighs despite rounding, so only the
            // waist ring stays on the hips.
            return int(p.y > band + 0.01F ? Bone::Hips : p.x < 0 ? Bone::LeftThigh : Bone::RightThigh);
        });
}

MeshKit::Part CharacterKit::Star(float radius, Color color) {
    constexpr int kCorners = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = float(i) * 2 * kPi / kCorners;
        // Even corners are tips and odd ones notches, giving five points with the first straight
        // up.
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? radius : radius * 0.48F));
    }
    return kit.Extrude(outline, 0.02F, color);
}

}  // namespace game::content
