/*
 * Models the things that stand on a tile to be harvested or cleared: four kinds of tree, a stump,
 * and rock and scrap in several states. Trees combine a Trunk with either the skirts of a Conifer
 * or the round clumps of a Crown, and only the foliage sways. For rock and scrap a state number
 * drives sizes, colours and the number of pieces. The public functions choose a builder and pass
 * it to MeshOf under a name.
 */
#include "content/models/island/NodeMeshes.h"

#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;
using hex::Polar;

void Trunk(MeshKit& kit, float radius, float height, Color bark) {
    // The foot flares to 1.5 times the radius and narrows again by y = 0.35, so the height has to
    // be greater than that.
    kit.Lathe({{radius * 1.5F, 0}, {radius, 0.35F}, {radius * 0.75F, height}}, bark, 5).Mottle().ShadeGround();
}

/// Skirts of needles whose hems dip and rise, each lighter than the one below.
void Conifer(MeshKit& kit, int tiers, float radius, float top, Color needles) {
    constexpr float kLowest = 1.05F;
    constexpr int kPoints = 10;
    // The trunk stops half a unit above the lowest hem, hidden inside the first skirt.
    Trunk(kit, 0.22F, kLowest + 0.5F, kBark);
    const auto crown = kit.Group([&] {
        for (int tier = 0; tier < tiers; ++tier) {
            const float share = float(tier) / float(tiers);
            const float base = Lerp(kLowest, top - 0.5F, share);
            // A skirt reaches 1.75 tiers up, so it runs well into the next one and hides its open
            // inside. For the pine, with 3 tiers and a top of 3.8, hems start at 1.05, 1.8 and
            // 2.55 and tips lie at about 2.65, 3.4 and 3.8, the last one cut off by the top.
            const Vec3 tip{0, std::min(top, base + (top - kLowest) / float(tiers) * 1.75F), 0};
            const auto hem = [&](int i) {
                const bool bough = i % 2 == 0;
                // Even points are boughs, which hang lower and further out than the notches
                // between them, so the number of points must be even to close the ring. The 31
                // degrees added per tier keep the boughs of one skirt from lining up with those
                // below.
                return Polar(360.F * float(i) / kPoints + 31 * float(tier),
                             radius * (1 - 0.78F * share) * (bough ? 1 : 0.8F), base + (bough ? 0 : 0.16F));
            };
            const Color color = Lerp(needles, kGrass, share * 0.35F);
            kit.Group([&] {
                   for (int i = 0; i < kPoints; ++i) kit.Triangle(tip, hem(i), hem((i + 1) % kPoints), color);
                   // Closes the skirt from below with three triangles across the five bough tips.
                   // Their corners run the other way round from the sides, so they face down.
                   for (int i = 2; i + 2 < kPoints; i += 2) kit.Triangle(hem(0), hem(i + 2), hem(i), color);
               })
                .Gradient(color.Scaled(1.18F), color.Scaled(tier + 1 == tiers ? 1.25F : 0.8F));
        }
    });
    crown.Jitter(0.04F).Mottle(0.05F).Sway(0.3F);
}

// A clump holds its centre in x, y and z and its radius in w. The colours are graded over the
// whole group, so clumps low in the crown are darker than those on top.
void Crown(MeshKit& kit, std::initializer_list<Vec4> clumps, Color shade, Color light) {
    const auto crown = kit.Group([&] {
        for (const Vec4& clump : clumps) {
            kit.Blob(Vec3{1, 0.88F, 1} * clump.w, light, 0.1F).Rotate(Yaw(kit.Random(0, 72))).At(Vec3(clump));
        }
    });
    crown.Gradient(shade, light).Mottle(0.05F).Sway(0.3F);
}

void Oak(MeshKit& kit) {
    Trunk(kit, 0.26F, 2.1F, kBark.Scaled(1.1F));
    Crown(kit,
          {{0, 2.85F, 0, 1.15F}, {0.75F, 2.2F, 0.3F, 0.8F}, {-0.65F, 2.25F, 0.5F, 0.78F}, {-0.1F, 2.15F, -0.75F, 0.8F}},
          Color::Hex(0x2F7A40), Color::Hex(0x8CCB52));
}

void Birch(MeshKit& kit) {
    Trunk(kit, 0.18F, 2.3F, kBone);
    // Two dark marks on the bark: the copy is turned to the other side and set 0.5 higher.
    kit.Cone(0.2F, 0.2F, kCharcoal, 3).NoBottom().At(0.03F, 0.7F, 0).Copy().Rotate(Yaw(170)).At(0, 0.5F, 0);
    Crown(kit, {{0, 3.2F, 0, 0.85F}, {0.45F, 2.4F, 0.2F, 0.85F}, {-0.5F, 2.3F, -0.25F, 0.75F}}, Color::Hex(0xD8602C),
          Color::Hex(0xFFCB4A));
}

void Stump(MeshKit& kit) {
    kit.Lathe({{0.45F, 0}, {0.31F, 0.18F}, {0.29F, 0.45F}}, kBark.Scaled(1.1F), 6)
        .NoBottom()
        .PaintTop(kWoodLight, 0.9F);
    // Lies 0.005 above the cut at 0.45 so that the two flat faces do not coincide.
    kit.Disc(0.15F, kWoodLight.Scaled(0.85F), 5).At(0, 0.455F, 0);
    kit.All().ShadeGround(0.3F).Mottle();
}

void Boulder(MeshKit& kit, Vec3 radii, Vec3 at, float freshness) {
    const Color top = Lerp(kRock.Scaled(1.14F), Color::Hex(0xD5DAE0), freshness);
    // Raised by only half its vertical radius, so the boulder sits partly in the ground. A
    // `freshness` of 1 gives the palest top.
    kit.Rock(radii, kRock).At(at + kUp * radii.y * 0.5F).Gradient(kRockDark, top).Mottle(0.07F);
}

/// The main boulder shrinks and pales where it is freshly broken, and chips gather round it.
void Rock(MeshKit& kit, int state) {
    // Indexed by the state, which must therefore be from 0 to kRockStates - 1.
    constexpr float kHeights[kRockStates] = {0.3F, 0.58F, 0.8F, 1, 1.15F};
    // Runs from 1 for the rubble to 0 for the intact rock. State 2 gives 0.5, hence a girth of
    // 0.75 and a height of 0.8.
    const float damage = 1 - float(state) / (kRockStates - 1);
    const float girth = Lerp(0.88F, 0.62F, damage);
    Boulder(kit, {girth, kHeights[state], girth * 0.9F}, kZero, damage);
    // Moss grows on the intact rock only. At this point the main boulder is all there is, so the
    // smaller ones added below stay bare.
    if (state == kRockStates - 1) kit.All().PaintTop(props::kMoss.Scaled(1.1F), 0.93F);
    Boulder(kit, Vec3{0.5F, 0.55F - 0.3F * damage, 0.48F}, Polar(100, 0.62F), damage);
    if (state >= 2) Boulder(kit, {0.36F, 0.34F, 0.4F}, Polar(230, 0.7F), damage);
    // Five chips lie round the rubble and one round the intact rock. Steps of 137 degrees scatter
    // them without a pattern.
    for (int i = 0; i < kRockStates - state; ++i) {
        props::Pebble(kit, kit.Random(0.15F, 0.24F), kRock.Scaled(1.15F)).At(Polar(-20 + 137 * float(i), 0.95F));
    }
}

void Gear(MeshKit& kit, float radius, Color color) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 24; ++i) {
        // Two points out and two in, every 15 degrees, make a tooth of 60 degrees, so 24 points
        // give six teeth.
        const Vec3 corner = Polar(15 * float(i), i % 4 < 2 ? radius : radius * 0.72F);
        outline.emplace_back(corner.x, corner.z);
    }
    kit.Prism(outline, 0.12F, color).NoBottom();
    kit.Disc(radius * 0.28F, kCharcoal, 6).At(0, 0.125F, 0);
}

/// Each state adds a layer of junk to the one before.
void Scrap(MeshKit& kit, int state) {
    constexpr Color kPaint = Color::Hex(0x3F8F9B);
    kit.Rock({0.85F, 0.3F + 0.12F * float(state), 0.8F}, kIron.Scaled(1.15F)).At(0, 0.15F, 0);
    kit.Box({0.8F, 0.05F, 0.55F}, kRust).Rotate(25, 30, 10).At(0.35F, 0.35F, -0.45F);
    kit.Limb({-0.9F, 0.1F, -0.4F}, {0.1F, 0.5F, 0.5F}, 0.08F, 0.08F, kSteel);
    // The tests are not exclusive: state 3 passes all of them and holds the whole heap.
    if (state >= 1) {
        props::Wheel(kit, 0.48F, kRust.Scaled(0.85F)).Rotate(0, 15, -28).At(-0.68F, 0.45F, 0.15F);
        kit.Box({0.6F, 0.8F, 0.05F}, kSteel).Rotate(-35, 10, 12).At(0.1F, 0.45F, 0.6F);
    }
    if (state >= 2) {
        kit.Cylinder(0.32F, 0.8F, kPaint).PaintTop(kRust).Rotate(10, 0, -22).At(0.3F, 0.35F, 0.1F);
        kit.Beam({-0.3F, 0.3F, 0.2F}, {-0.55F, 1.3F, 0.5F}, {0.16F, 0.08F}, kRust);
    }
    if (state >= 3) {
        // Gear returns nothing to move, so the group around it supplies the part to turn and
        // place.
        kit.Group([&] { Gear(kit, 0.48F, kBrass); }).Rotate(-48, 20, 0).At(-0.18F, 0.95F, -0.25F);
        kit.Tube({{0, 0.6F, 0.2F}, {0.05F, 1.5F, 0.25F}, {0.4F, 1.62F, 0.3F}}, 0.09F, 0.09F, kSteel);
    }
    // Applied once at the end, to cover the layers of whichever state was built.
    kit.All().Mottle().ShadeGround(0.4F);
}

}  // namespace

const Mesh* TreeMesh(TreeKind kind) {
    switch (kind) {
        case TreeKind::Pine: return MeshOf("node/pine", [](MeshKit& kit) { Conifer(kit, 3, 1.35F, 3.8F, kPine); });
        case TreeKind::Fir:
            return MeshOf("node/fir", [](MeshKit& kit) { Conifer(kit, 4, 1.2F, 4.5F, Color::Hex(0x286A55)); });
        case TreeKind::Oak: return MeshOf("node/oak", Oak);
        case TreeKind::Birch: break;
    }
    return MeshOf("node/birch", Birch);
}

const Mesh* StumpMesh() { return MeshOf("node/stump", Stump); }

const Mesh* RockMesh(int state) {
    // The state is part of the name, which keeps the meshes of different states apart.
    return MeshOf(fmt::format("node/rock_{}", state), [state](MeshKit& kit) { Rock(kit, state); });
}

const Mesh* ScrapMesh(int state) {
    return MeshOf(fmt::format("node/scrap_{}", state), [state](MeshKit& kit) { Scrap(kit, state); });
}

}  // namespace game::content
