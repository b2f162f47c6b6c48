/*
 * Small props shared by the larger models, from grass and pebbles to crates, lanterns and fences.
 * Each function adds its shapes to the kit and returns them as one Part, so the caller can turn,
 * place or recolour the whole prop. Changes chained to a part take effect in the order written,
 * and several props rely on this. Most stand on y = 0 round the origin, but Log and Wheel are
 * centred on it and must be raised by the caller.
 */
#include "content/models/island/Props.h"

#include "content/models/Palette.h"
#include "content/models/island/Hex.h"

namespace game::content::props {

using namespace palette;
using hex::Polar;

Part Tuft(MeshKit& kit, Color color, float height) {
    constexpr int kBlades = 5;
    const float turn = kit.Random(0, 360);
    // The blades lean far enough out that a camera above sees only their lit side.
    const auto blades = kit.Group([&] {
        for (int i = 0; i < kBlades; ++i) {
            const float tall = height * kit.Random(0.7F, 1.15F);
            // The tip leans out by 0.6 to 0.9 of the blade's height, about 31 to 42 degrees from
            // upright.
            kit.Triangle({0.1F, 0, 0.02F}, {-0.1F, 0, 0.02F}, {0, tall, tall * kit.Random(0.6F, 0.9F)}, color)
                .Rotate(Yaw(turn + 360.F * float(i) / kBlades));
        }
    });
    return blades.Gradient(color.Scaled(0.88F), color.Scaled(1.25F)).Sway(0.4F);
}

Part Flower(MeshKit& kit, Color petals) {
    const float height = kit.Random(0.2F, 0.34F);
    const auto plant = kit.Group([&] {
        // The stalk is a single triangle, which would vanish from behind if it had one side only.
        kit.Triangle({0.04F, 0, 0}, {-0.04F, 0, 0}, {0, height, 0}, kPine).TwoSided();
        kit.Disc(0.13F, petals, 5).At(0, height, 0);
        kit.Disc(0.06F, kGold, 3).At(0, height + 0.015F, 0);
    });
    // Turned about the foot as a whole, so the head stays on its tilted stalk.
    return plant.Rotate(Vec3{kit.Random(-15, 15), kit.Random(0, 360), 0}).Sway(0.3F);
}

Part Pebble(MeshKit& kit, float radius, Color color) {
    // The open underside and its uneven rim are sunk slightly into the ground by the last move.
    return kit.Cylinder(radius, radius * 0.6F, radius * 0.65F, color, 5)
        .NoBottom()
        .Jitter(radius * 0.2F)
        .Scale({1.2F, 1, 0.9F})
        .Rotate(Yaw(kit.Random(0, 360)))
        .At(0, -radius * 0.15F, 0)
        .Mottle();
}

Part Mushroom(MeshKit& kit, float size, Color cap) {
    return kit
        .Group([&] {
            // Stalk and cap both end at a height of 1, so after scaling `size` is the height of
            // the mushroom.
            kit.Cone(0.2F, 1, kCream, 3).NoBottom();
            kit.Cylinder(0.55F, 0.22F, 0.35F, cap, 5).NoBottom().At(0, 0.65F, 0);
        })
        .Scale(size);
}

Part Bush(MeshKit& kit, float radius, Color color) {
    const auto leaves = kit.Group([&] {
        kit.Blob(Vec3{1, 0.8F, 1} * radius, color).At(0, radius * 0.45F, 0);
        kit.Blob(Vec3{0.7F, 0.55F, 0.7F} * radius, color).At(Polar(kit.Random(0, 360), radius * 0.9F, radius * 0.3F));
    });
    return leaves.Gradient(color.Scaled(0.6F), color.Scaled(1.2F)).Mottle().Sway(0.12F);
}

Part Patch(MeshKit& kit, float radius, Color color, int sides) {
    // The jitter also moves points up and down, and scaling y by 0 makes the patch level again. A
    // height must be set after this, as callers do with At.
    return kit.Disc(radius, color, sides).Jitter(radius * 0.13F).Scale({1, 0, 1});
}

Part Log(MeshKit& kit, float radius, float length) {
    // The cut ends are found by normals along z, which works because the painting is done before
    // the caller turns the log.
    return kit.Limb({0, 0, -length / 2}, {0, 0, length / 2}, radius, radius * 0.92F, kBark.Scaled(1.2F), 6)
        .PaintFaces([](Vec3, Vec3 normal, Color bark) { return std::abs(normal.z) > 0.9F ? kWoodLight : bark; })
        .Mottle();
}

Part Crate(MeshKit& kit, float size) {
    return kit
        .Group([&] {
            kit.Box({0.92F, 0.96F, 0.92F}, kWood.Scaled(1.15F)).NoBottom().At(0, 0.48F, 0).Mottle();
            kit.Box({0.16F, 1, 0.16F}, kBark).NoBottom().At(0.43F, 0.5F, 0.43F).Around(4);
            // The brace lies across the lid from corner to corner: 1.25 is just short of the box's
            // diagonal of 0.92 * 1.414 = 1.3.
            kit.Box({1.25F, 0.06F, 0.16F}, kBark).NoBottom().Rotate(Yaw(45)).At(0, 0.98F, 0);
        })
        .Scale(size);
}

Part Barrel(MeshKit& kit) {
    return kit
        .Lathe({{0.3F, 0}, {0.38F, 0.25F}, {0.39F, 0.33F}, {0.39F, 0.57F}, {0.38F, 0.65F}, {0.3F, 0.9F}}, kWood, 7)
        .NoBottom()
        .PaintFaces([](Vec3 middle, Vec3 normal, Color staves) {
            if (normal.y > 0.9F) return kWoodLight;
            // Finds the two hoops by height. Their strips run from 0.25 to 0.33 and from 0.57 to
            // 0.65, with middles 0.16 below and above 0.45. The strips between and beyond them
            // miss that by more than 0.035 and stay wood, so changes to the outline must be
            // matched here.
            return std::abs(std::abs(middle.y - 0.45F) - 0.16F) < 0.035F ? kIron : staves;
        })
        .Mottle();
}

Part LanternPost(MeshKit& kit) {
    return kit.Group([&] {
        kit.TaperedBox({0.17F, 2.1F, 0.17F}, {0.7F, 0.7F}, kBark).NoBottom().At(0, 1.05F, 0);
        kit.Beam({0, 1.95F, -0.1F}, {0, 2, 0.6F}, {0.08F, 0.08F}, kBark);
        // The lamp hangs under the arm that reaches towards +z, and its top at 1.6 + 0.16 = 1.76
        // is where the hood begins.
        kit.TaperedBox({0.2F, 0.32F, 0.2F}, {1.3F, 1.3F}, kLamplight).At(0, 1.6F, 0.5F).Glow();
        kit.Cone(0.19F, 0.2F, kIron, 4).NoBottom().Rotate(Yaw(45)).At(0, 1.76F, 0.5F);
    });
}

Part Fence(MeshKit& kit, Vec3 from, Vec3 to, Color color) {
    // At least one span, so the division below is sound even for a very short fence. A length of 2
    // gives 2 / 1.3 = 1.54, rounded to two spans and three posts.
    const int spans = std::max(1, RoundToInt(Distance(from, to) / 1.3F));
    return kit.Group([&] {
        for (int i = 0; i <= spans; ++i) {
            kit.TaperedBox({0.16F, 0.9F, 0.16F}, {0.75F, 0.75F}, color.Scaled(0.8F))
                .NoBottom()
                .Rotate(Vec3{kit.Random(-5, 5), kit.Random(0, 90), kit.Random(-5, 5)})
                .At(Lerp(from, to, float(i) / float(spans)) + kUp * 0.42F);
        }
        for (const float height : {0.32F, 0.65F}) {
            // The rails take their height from the ground at y = 0 and ignore that of the two
            // ends, while the posts follow it, so both ends should lie at y = 0.
            kit.Limb(WithY(from, height), WithY(to, height + kit.Random(-0.06F, 0.06F)), 0.06F, 0.06F, color, 3);
        }
    });
}

Part Wheel(MeshKit& kit, float radius, Color color) {
    return kit
        .Group([&] {
            kit.Torus(radius * 0.88F, radius * 0.14F, color, 8, 3);
            // One bar across the rim and a copy at a right angle make four spokes. The wheel is
            // built lying flat, and the last turn stands it up with its axle along x.
            kit.Limb({-radius * 0.85F, 0, 0}, {radius * 0.85F, 0, 0}, 0.05F, 0.05F, color.Scaled(1.3F), 3)
                .Copy()
                .Rotate(Yaw(90));
        })
        .Rotate(0, 0, 90);
}

}  // namespace game::content::props
