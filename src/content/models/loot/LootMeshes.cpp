/*
 * Builds the things a player can pick up, the treasure chest and the shrines with their signs.
 * Fixed shapes are passed to MeshOf directly, while stones, shrines and emblems put their variant
 * in the name so that each gets its own. The chest comes in two meshes that meet at kChestHinge,
 * which lets the lid turn by itself. ShrineColor is the one source of colour for a shrine and its
 * emblem.
 */
#include "content/models/loot/LootMeshes.h"

#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;

constexpr Color kChestWood = Color::Hex(0xA85A32);

void ScrapDrop(MeshKit& kit) {
    kit.Torus(0.19F, 0.09F, kSteel, 6, 4).Mottle();
    // The teeth begin at 0.23 from the middle, inside the ring's outer radius of 0.28, so they are
    // joined to it.
    kit.Box({0.13F, 0.12F, 0.14F}, kRust).At(0, 0, 0.3F).Around(6);
}

void Coin(MeshKit& kit) {
    // Lowered by half its thickness to centre it. The faces are told from the rim by a normal
    // along y, so the painting has to come before the coin is stood on edge.
    kit.Cylinder(0.5F, 0.16F, kGold, 8)
        .At(0, -0.08F, 0)
        .PaintFaces([](Vec3, Vec3 normal, Color face) { return std::abs(normal.y) > 0.9F ? face : kBrass; })
        .Rotate(90, 0, 0)
        .Glow(0.55F);
}

void Pouch(MeshKit& kit) {
    kit.Lathe({{0.14F, -0.3F}, {0.32F, -0.16F}, {0.28F, 0.08F}, {0.1F, 0.22F}, {0.19F, 0.36F}}, kBrass, 7)
        .Jitter(0.02F)
        .Mottle()
        .PaintTop(kFlame, 0.95F)
        .Glow(0.5F);
    // The tie, 0.13 in radius, closes around the neck, which is narrowest at 0.1.
    kit.Cylinder(0.13F, 0.07F, kRed, 5).At(0, 0.18F, 0).Glow(0.3F);
}

void Heart(MeshKit& kit) {
    // Begins and ends at x = 0, so that the mirrored half meets this one without a gap.
    constexpr Vec2 kHalf[] = {{0, 0.24F}, {0.14F, 0.42F}, {0.34F, 0.44F}, {0.5F, 0.26F}, {0.44F, 0}, {0, -0.46F}};
    const auto half = kit.Group([&] {
        for (size_t i = 0; i + 1 < std::size(kHalf); ++i) {
            // Each stretch of the outline is joined to a raised point in front and one behind. The
            // two triangles list the outline in opposite order, so that they face opposite ways.
            kit.Triangle({0, 0.06F, -0.22F}, {kHalf[i], 0}, {kHalf[i + 1], 0}, kRed);
            kit.Triangle({0, 0.06F, 0.22F}, {kHalf[i + 1], 0}, {kHalf[i], 0}, kRed);
        }
    });
    half.MirrorX();
    kit.All().Gradient(kRed, Color::Hex(0xFF7A80)).Mottle().Glow(0.65F);
}

void SkullTrap(MeshKit& kit) {
    constexpr Color kVenom = Color::Hex(0x9A4BD8);
    kit.Sphere(0.36F, kBone, 7, 4).At(0, 0.08F, 0).Glow(0.35F);
    kit.Box({0.34F, 0.22F, 0.3F}, kBone).At(0, -0.24F, -0.1F).Glow(0.35F);
    kit.Blob({0.11F, 0.12F, 0.08F}, kVenom.Scaled(0.45F), 0).At(0.14F, 0.05F, -0.28F).MirrorX();
    kit.Tube({{0.26F, 0.26F, 0}, {0.46F, 0.4F, 0}, {0.44F, 0.66F, 0}}, 0.1F, 0, kVenom, 4).Glow(0.7F).MirrorX();
    // The bone and its mirror image cross at x = 0, at a height of -0.36.
    kit.Limb({-0.5F, -0.52F, 0}, {0.5F, -0.2F, 0}, 0.06F, 0.06F, kVenom, 4).Glow(0.7F).MirrorX();
}

void ChestBody(MeshKit& kit) {
    kit.TaperedBox({1.15F, 0.6F, 0.74F}, {1.08F, 1.1F}, kChestWood).At(0, 0.3F, 0).ShadeGround(0.5F);
    // The bands are 0.79 deep against the chest's 0.74, so they stand out 0.025 at front and back.
    kit.TaperedBox({0.15F, 0.6F, 0.79F}, {1, 1.1F}, kGold).At(0.4F, 0.3F, 0).Glow(0.15F).MirrorX();
    kit.Box({1.3F, 0.08F, 0.88F}, kWoodDark).At(0, 0.58F, 0);
    kit.Blob({0.52F, 0.16F, 0.34F}, kGold).At(0, 0.62F, 0).Mottle(0.15F).Glow(0.7F);
}

void ChestLid(MeshKit& kit) {
    // Draws half a turn in six points, flattened to 0.9, and extrudes it. The turn by 90 degrees
    // lays its width along x, and the shift by 0.42, the radius of the wooden vault, brings the
    // back edge onto the hinge at z = 0. If that radius changes, kChestHinge.z must change with
    // it.
    const auto vault = [&](float radius, float width, Color color) {
        std::vector<Vec2> arc;
        for (int i = 0; i <= 5; ++i) {
            const Vec3 point = hex::Polar(-90 + 36 * float(i), radius);
            arc.emplace_back(point.x, point.z * 0.9F);
        }
        return kit.Extrude(arc, width, color).Rotate(Yaw(90)).At(0, 0, -kChestHinge.z);
    };
    vault(0.42F, 1.25F, kChestWood).Mottle(0.1F);
    // Larger than the wood by 0.035 but around the same centre, so the band stands out evenly; the
    // small lift keeps the undersides apart.
    vault(0.455F, 0.16F, kGold).At(0.4F, 0.004F, 0).Glow(0.15F).MirrorX();
    kit.Box({0.24F, 0.3F, 0.08F}, kGold).At(0, 0, 0.87F).Glow(0.3F);
    kit.Box({0.06F, 0.12F, 0.1F}, kCharcoal).At(0, -0.03F, 0.87F);
}

void Shrine(MeshKit& kit, Color color) {
    kit.Cylinder(1, 0.9F, 0.2F, kRockDark, 6).NoBottom();
    kit.Lathe({{0.62F, 0.2F}, {0.4F, 0.45F}, {0.33F, 1.1F}, {0.6F, 1.35F}, {0.6F, 1.5F}}, kRock, 6).NoBottom();
    kit.Tube({{0, 1.4F, 0.5F}, {0, 1.75F, 0.72F}, {0, 2.15F, 0.62F}}, 0.13F, 0.02F, kBone, 4).Rotate(Yaw(60)).Around(3);
    // Done before the coloured parts are added, so that those keep their plain glowing colour.
    kit.All().Mottle().ShadeGround();
    kit.Disc(0.45F, color, 6).At(0, 1.51F, 0).Glow();
    // The stem is about 0.37 in radius here, so the ring just encloses it.
    kit.Cylinder(0.39F, 0.38F, 0.14F, color, 6).At(0, 0.7F, 0).Glow();
}

// The widest point is at the origin, with 0.4 of the height below it and 0.6 above.
MeshKit::Part Crystal(MeshKit& kit, float radius, float height, Color color) {
    return kit.Lathe({{0, -height * 0.4F}, {radius, 0}, {0, height * 0.6F}}, color, 4);
}

void Emblem(MeshKit& kit, ShrineKind kind) {
    const Color color = ShrineColor(kind);
    switch (kind) {
        case ShrineKind::Damage:
            kit.Extrude({{0, 0.62F}, {0.13F, 0.42F}, {0.1F, -0.15F}, {-0.1F, -0.15F}, {-0.13F, 0.42F}}, 0.08F, kSteel);
            kit.Box({0.55F, 0.12F, 0.14F}, color).At(0, -0.18F, 0);
            kit.Box({0.1F, 0.3F, 0.1F}, color).At(0, -0.36F, 0);
            break;
        case ShrineKind::Fire:
            kit.Lathe({{0, -0.4F}, {0.33F, -0.15F}, {0.2F, 0.2F}, {0, 0.65F}}, color, 5).Gradient(kFlame, kEmber);
            break;
        case ShrineKind::Frost:
            // Each crystal is moved up to span 0.04 to 0.54 and then turned about z, which makes a
            // star of six rays around a small gap.
            for (int i = 0; i < 6; ++i) Crystal(kit, 0.1F, 0.5F, color).At(0, 0.24F, 0).Rotate(0, 0, 60 * float(i));
            break;
        case ShrineKind::Mystic:
            Crystal(kit, 0.27F, 0.95F, color);
            kit.Torus(0.45F, 0.035F, kGold, 10, 3).Rotate(20, 0, 0);
            break;
    }
    kit.All().Mottle(0.12F).Glow(0.7F);
}

}  // namespace

const Mesh* LogDropMesh() {
    return MeshOf("loot/log", [](MeshKit& kit) { props::Log(kit, 0.19F, 0.75F).Glow(0.2F); });
}

const Mesh* StoneDropMesh(int shape) {
    return MeshOf(fmt::format("loot/stone_{}", shape), [shape](MeshKit& kit) {
        // Shape 0 is the rounder stone; any other number gives the flatter one.
        kit.Rock(shape == 0 ? Vec3{0.3F, 0.28F, 0.3F} : Vec3{0.36F, 0.22F, 0.26F}, kRock.Scaled(1.15F)).Glow(0.2F);
    });
}

const Mesh* ScrapDropMesh() { return MeshOf("loot/scrap", ScrapDrop); }

const Mesh* GoldBarMesh() {
    return MeshOf("loot/gold_bar", [](MeshKit& kit) {
        kit.TaperedBox({0.38F, 0.24F, 0.75F}, {0.7F, 0.85F}, kGold).PaintTop(kFlame).Glow(0.45F);
    });
}

const Mesh* CoinMesh() { return MeshOf("loot/coin", Coin); }
const Mesh* PouchMesh() { return MeshOf("loot/pouch", Pouch); }
const Mesh* HeartMesh() { return MeshOf("loot/heart", Heart); }
const Mesh* SkullTrapMesh() { return MeshOf("loot/skull_trap", SkullTrap); }
const Mesh* ChestBodyMesh() { return MeshOf("loot/chest", ChestBody); }
const Mesh* ChestLidMesh() { return MeshOf("loot/chest_lid", ChestLid); }

Color ShrineColor(ShrineKind kind) {
    // In the order of ShrineKind, whose value is the index; a new kind needs a colour in the same
    // place and a case in Emblem.
    constexpr Color kColors[] = {kDanger, kFire, kFrost, kMystic};
    return kColors[size_t(kind)];
}

const Mesh* ShrineMesh(ShrineKind kind) {
    return MeshOf(fmt::format("loot/shrine_{}", int(kind)), [kind](MeshKit& kit) { Shrine(kit, ShrineColor(kind)); });
}

const Mesh* ShrineEmblemMesh(ShrineKind kind) {
    return MeshOf(fmt::format("loot/emblem_{}", int(kind)), [kind](MeshKit& kit) { Emblem(kit, kind); });
}

}  // namespace game::content
