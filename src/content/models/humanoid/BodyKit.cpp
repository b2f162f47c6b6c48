/*
 * Builds body parts in the skeleton's rest pose and ties them to its bones. On does the basic
 * work: it moves a piece from the origin to a joint and binds it to that bone, and OnBoth adds the
 * mirrored twin. Limbs, fists, boots and head go through these two, while the trunk is one lathe
 * placed by absolute heights and shared among three bones.
 */
#include "content/models/humanoid/BodyKit.h"

namespace game::content {
namespace {
// Added to a right-hand bone's number, this gives its left twin. It needs the same distance
// between left and right for each pair in the enum.
constexpr int kRightToLeft = int(Bone::LeftHand) - int(Bone::RightHand);

// Steps down a limb, so upper arm, forearm and hand must follow each other in the enum, as must
// thigh, shin and foot.
Bone Next(Bone bone) { return Bone(int(bone) + 1); }
}  // namespace

MeshKit::Part BodyKit::On(Bone bone, const Callback& build) {
    return kit.Group(build).At(proportions.Rest(bone)).Bone(int(bone));
}

void BodyKit::OnBoth(Bone rightBone, const Callback& build) {
    On(rightBone, build).MirrorX(int(rightBone) + kRightToLeft);
}

MeshKit::Part BodyKit::Trunk(const TrunkShape& shape, Color lower, Color upper) {
    const float hips = proportions.Rest(Bone::Hips).y;
    const float waist = proportions.Rest(Bone::Spine).y;
    const float ribs = proportions.Rest(Bone::Chest).y;
    const float shoulders = proportions.Rest(Bone::RightUpperArm).y;
    const float neck = proportions.Rest(Bone::Head).y;
    // The second and third rings lie 0.02 below their joints so that Bones gives them to the bone
    // beneath. With the default proportions the rings are at about 0.58, 0.76, 0.93, 1.18 and
    // 1.28: two for the hips, one for the spine and two for the chest.
    const std::vector<Vec2> profile{{shape.hips * 0.85F, hips - shape.hips * 0.35F},
                                    {shape.hips, waist - 0.02F},
                                    {shape.belly, ribs - 0.02F},
                                    {shape.chest, shoulders},
                                    {shape.chest * 0.55F, neck + 0.02F}};
    const int around = sides > 5 ? 8 : 6;
    return kit.Lathe(profile, upper, around)
        .Rotate(0, 180 / float(around), 0)
        .PaintFaces([=](Vec3 middle, Vec3, Color) { return middle.y < waist - 0.02F ? lower : upper; })
        .Deform([=](Vec3 p) {
            // Only front points between hips and ribs move forward; of the rings, those are the
            // second and the third. This reads the final z, so the turn has to come before it.
            const bool onBelly = p.z > 0 && p.y > hips && p.y < ribs;
            return Vec3{p.x, p.y, p.z * shape.depth + (onBelly ? shape.paunch : 0)};
        })
        .Bones([=](Vec3 p) {
            return int(p.y < waist ? Bone::Hips : p.y < ribs ? Bone::Spine : Bone::Chest);
        });
}

void BodyKit::Limbs(Bone rightUpper, const LimbShape& shape) {
    // Each piece runs a little past its joints, so that a bend shows no gap.
    const float upperLength = Length(proportions.LocalRest(Next(rightUpper)));
    // A child's offset from its parent is the length of the parent's bone, so the hand or foot
    // gives the lower length.
    const float lowerLength = Length(proportions.LocalRest(Next(Next(rightUpper))));
    OnBoth(rightUpper, [&] {
        kit.Lathe({{shape.joint, -upperLength - shape.joint * 0.4F}, {shape.root, 0}, {0, shape.root * 0.8F}},
                  shape.upper, sides);
    });
    OnBoth(Next(rightUpper), [&] {
        // Starts above the joint and is slightly narrower, 0.96 of its radius, so its top is
        // tucked into the upper piece.
        kit.Lathe({{shape.end, -lowerLength - 0.01F}, {shape.joint * 0.96F, shape.joint * 0.5F}}, shape.lower, sides);
    });
}

void BodyKit::Arms(const LimbShape& shape) { Limbs(Bone::RightUpperArm, shape); }

void BodyKit::Legs(const LimbShape& shape) { Limbs(Bone::RightThigh, shape); }

void BodyKit::Fists(float size, Color color) {
    OnBoth(Bone::RightHand, [&] {
        const Vec3 fist = Vec3{0.85F, 1, 1} * size;
        (sides > 5 ? kit.BevelBox(fist, size * 0.2F, color) : kit.Box(fist * 0.9F, color)).At(0, -proportions.palm, 0);
        // The thumb points forward and down from the inner side, which is -x on the right hand;
        // the mirror puts it right for the left.
        kit.Cone(size * 0.26F, size * 0.6F, color, 4)
            .Rotate(130, 0, 0)
            .At(-size * 0.15F, -proportions.palm * 0.6F, size * 0.35F);
    });
}

void BodyKit::Boots(float length, Color color) {
    const float height = proportions.ankle * 1.3F;
    OnBoth(Bone::RightFoot, [&] {
        // Lifting the centre by half the height and lowering it by the ankle puts the sole on the
        // ground. An ankle of 0.1 gives a boot 0.13 high, from -0.1 to 0.03 about the joint.
        kit.TaperedBox({length * 0.62F, height, length}, {0.85F, 0.7F}, color, {0, -length * 0.12F})
            .At(0, height / 2 - proportions.ankle, length * 0.2F);
    });
}

MeshKit::Part BodyKit::Head(Vec3 size, Color color) {
    return On(Bone::Head, [&] { kit.BevelBox(size, size.x * 0.17F, color).At(0, size.y / 2, 0); });
}

}  // namespace game::content
