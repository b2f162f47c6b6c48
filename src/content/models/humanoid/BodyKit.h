#pragma once

#include "content/models/MeshKit.h"
#include "content/models/humanoid/Skeleton.h"

namespace game::content {

/// Half-widths of the trunk, from below.
struct TrunkShape {
    float hips = 0.22F;
    float belly = 0.22F;
    float chest = 0.25F;
    float depth = 0.75F;  // front to back, as a share of the width
    float paunch = 0;     // how far the belly hangs forward
};

/// An arm or a leg: radii at the root, the middle joint and the end.
struct LimbShape {
    float root = 0.085F;
    float joint = 0.07F;
    float end = 0.065F;
    Color upper = kWhite;
    Color lower = kWhite;
};

/// Models a body on the humanoid skeleton, in its rest pose. The standard parts together are about 330 triangles
/// with 5 sides; On and OnBoth add hats, faces and gear.
class BodyKit {
public:
    explicit BodyKit(MeshKit& meshKit, const Proportions& bodyProportions = {}, int limbSides = 5)
        : kit(meshKit), proportions(bodyProportions), sides(limbSides) {}

    /// What the function builds round the origin is moved to the bone's joint, and follows that bone.
    MeshKit::Part On(Bone bone, const Callback& build);
    /// The same for a right-hand bone, with a mirror image on its left twin.
    void OnBoth(Bone rightBone, const Callback& build);

    /// Bends at the waist and at the chest.
    MeshKit::Part Trunk(const TrunkShape& shape, Color lower, Color upper);
    void Arms(const LimbShape& shape);
    void Legs(const LimbShape& shape);
    /// Mittens with a thumb.
    void Fists(float size, Color color);
    void Boots(float length, Color color);
    /// A rounded block that sits on the head's joint: its face is at z = size.z / 2.
    MeshKit::Part Head(Vec3 size, Color color);

    MeshKit& kit;
    const Proportions proportions;

private:
    void Limbs(Bone rightUpper, const LimbShape& shape);

    int sides;
};

}  // namespace game::content
