/*
 * Builds the ground tiles of the island and the cover for a locked one. Most kinds of ground hand
 * Slab a Dressing, which says how much grows there and where nothing may, and then lay paths,
 * patches or leaves on top. Slab makes the faceted top, the bevel and the cliff, and scatters
 * plants on spots found by FreeSpot. Facets and Band work from the same hexagon corners, so their
 * edges meet as long as they are given equal radii and heights. GroundMesh picks the builder for a
 * kind of ground.
 */
#include "content/models/island/GroundMeshes.h"

#include "content/models/Palette.h"
#include "content/models/island/CampMeshes.h"
#include "content/models/island/Hex.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;
using hex::Corner;
using hex::Polar;

constexpr float kBevel = 0.14F;  // leaves a groove between neighbours
// Lifts flat shapes off the turf at y = 0, since surfaces at one height flicker. Overlapping
// layers need heights of their own: the camp has its paths at 1, its clearing at 2 and the trodden
// middle at 2.6 times this.
constexpr float kPathHeight = 0.015F;
constexpr Color kPetals[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD94A), Color::Hex(0xF47C9B), Color::Hex(0x9DB4FF)};

// The builders fill this by position, so the order of the fields matters: {kGrass, 18, 2, 2, 0, 1}
// means 18 tufts, 2 flower beds, 2 pebbles, no mushrooms and 1 bush.
struct Dressing {
    Color grass;
    // Grown in pairs, so 18 gives nine spots, and an odd count would be rounded up.
    int tufts = 0;
    int flowerBeds = 0;
    int pebbles = 0;
    // Counts spots, each with a large and a small mushroom.
    int mushrooms = 0;
    int bushes = 0;
    /// Where nothing grows.
    Function<bool(Vec3)> bare = {};
};

/// A level hexagon of uneven triangles, each in its own shade.
void Facets(MeshKit& kit, float radius, float y, Color color, float variation) {
    constexpr int kRows = 3;
    const float phase = kit.Random(0, 6);
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 middle = (a + b + c) / 3.F;
        // A slow wave across the tile gives broad light and dark areas, and the random part sets
        // neighbouring triangles apart. Together they stay within 1.6 times `variation`, so 0.042
        // changes the shade by less than 7 percent.
        const float drift = std::sin(middle.x * 0.8F + phase) * std::cos(middle.z * 0.7F - phase);
        const float shade = 1 + variation * (drift + kit.Random(-0.6F, 0.6F));
        // Red takes the shade twice, so lighter triangles also turn warmer and darker ones cooler.
        kit.Triangle(a, b, c, {color.r * shade * shade, color.g * shade, color.b * shade});
    };
    for (int side = 0; side < 6; ++side) {
        // Grid point of one sixth of the hexagon: (0, 0) is the middle of the tile, and i and j
        // count steps towards the two corners.
        const auto point = [&](int i, int j) {
            const Vec3 even = (Corner(side, radius) * float(i) + Corner(side + 1, radius) * float(j)) / float(kRows);
            // The shift depends on the position alone, not on a fresh random number. Triangles
            // that share a point, even across two sixths, thus move it alike and no gap opens.
            const Vec3 nudge{std::sin(even.z * 2.3F + phase), 0, std::sin(even.x * 1.9F - phase)};
            // Points on the rim, where i + j is 3, stay put so that the edge remains straight and
            // meets the band around it.
            return WithY(i + j == kRows ? even : even + nudge * 0.35F, y);
        };
        for (int i = 0; i < kRows; ++i) {
            for (int j = 0; i + j < kRows; ++j) {
                face(point(i, j), point(i + 1, j), point(i, j + 1));
                // The triangle that fills the gap between two upright ones. The outermost cell of
                // a row has no room for it, so a sixth holds 6 + 3 = 9 triangles.
                if (i + j + 1 < kRows) face(point(i + 1, j), point(i + 1, j + 1), point(i, j + 1));
            }
        }
    }
}

/// A six-sided band from one (radius, height) up or inwards to another.
MeshKit::Part Band(MeshKit& kit, Vec2 from, Vec2 to, Color color) {
    // One side is drawn between corners 0 and 1 and repeated round the middle. The order of the
    // corners decides which way the band faces, so `from` has to be the lower or outer edge.
    return kit
        .Quad(Corner(0, from.x, from.y), Corner(1, from.x, from.y), Corner(1, to.x, to.y), Corner(0, to.x, to.y), color)
        .Around(6);
}

/// Turf that hangs over two layers of earth.
void Cliff(MeshKit& kit, Color turf) {
    constexpr int kColumns = 12;
    std::array<std::array<Vec3, 4>, kColumns> columns;
    for (int i = 0; i < kColumns; ++i) {
        // Two columns to a side: even ones stand at a corner, odd ones halfway to the next.
        const Vec3 edge = Lerp(Corner(i / 2), Corner(i / 2 + 1), 0.5F * float(i % 2));
        // The top ring is not varied, because it has to meet the foot of the bevel. The second
        // ring is the ragged hem of the turf, and the third is drawn inwards, which makes the turf
        // overhang.
        columns[i] = {WithY(edge, -kBevel), WithY(edge, -kit.Random(0.32F, 0.6F)),
                      WithY(edge * kit.Random(0.93F, 0.99F), -kit.Random(0.9F, 1.2F)),
                      WithY(edge * kit.Random(0.98F, 1.05F), -hex::kDepth)};
    }
    const Color layers[] = {turf, kEarth.Scaled(1.1F), kEarth.Scaled(0.88F)};
    for (int i = 0; i < kColumns; ++i) {
        const auto& here = columns[i];
        // The last column joins up with the first. Neighbours read the same stored points, so the
        // random shifts leave no cracks.
        const auto& next = columns[(i + 1) % kColumns];
        for (int layer = 0; layer < 3; ++layer) {
            kit.Quad(here[layer + 1], next[layer + 1], next[layer], here[layer], layers[layer]).Mottle();
        }
    }
}

// Tries random points until one lies between `margin` and `deepest` inside the edge and is not
// bare. It does not give up, so those limits must leave some ground free. The tightest case is a
// flower bed on the Bare ground, where only insets from 0.9 to 1 will do: about 3 percent of the
// box, or some 35 tries.
Vec3 FreeSpot(MeshKit& kit, const Dressing& dressing, float margin, float deepest = hex::kApothem) {
    while (true) {
        const Vec3 spot{kit.Random(-hex::kRadius, hex::kRadius), 0, kit.Random(-hex::kApothem, hex::kApothem)};
        const float inset = hex::Inset(spot);
        // `bare` is empty for several kinds of ground, so it is tested before it is called.
        if (inset > margin && inset < deepest && !(dressing.bare && dressing.bare(spot))) return spot;
    }
}

void Slab(MeshKit& kit, const Dressing& dressing) {
    const Color grass = dressing.grass;
    Facets(kit, hex::kRadius - kBevel, 0, grass, 0.042F);
    Band(kit, {hex::kRadius, -kBevel}, {hex::kRadius - kBevel, 0}, grass.Scaled(0.9F));
    Cliff(kit, grass.Scaled(0.82F));
    for (int i = 0; i < dressing.tufts; i += 2) {
        const Vec3 spot = FreeSpot(kit, dressing, 0.6F);
        props::Tuft(kit, i % 4 == 0 ? kGrassLight : kGrassDark, 0.44F).At(spot);
        props::Tuft(kit, grass.Scaled(1.06F), 0.3F).At(spot + Polar(kit.Random(0, 360), 0.45F));
    }
    for (int i = 0; i < dressing.flowerBeds; ++i) {
        const Vec3 spot = FreeSpot(kit, dressing, 0.9F);
        // Starting from half the tuft count lets different grounds begin with different colours.
        // With 18 tufts the first bed takes 9 % 4 = 1, the second colour.
        const Color petals = kPetals[size_t(i + dressing.tufts / 2) % std::size(kPetals)];
        for (int n = 0; n < 3; ++n) {
            // The random turn is at most 70 of the 120 degrees between flowers, so they stay at
            // least 50 degrees apart.
            props::Flower(kit, petals).At(spot + Polar(120 * float(n) + kit.Random(0, 70), kit.Random(0.2F, 0.5F)));
        }
    }
    for (int i = 0; i < dressing.pebbles; ++i) {
        props::Pebble(kit, kit.Random(0.13F, 0.27F), kRock.Scaled(1.1F)).At(FreeSpot(kit, dressing, 0.5F));
    }
    for (int i = 0; i < dressing.mushrooms; ++i) {
        const Vec3 spot = FreeSpot(kit, dressing, 0.7F);
        props::Mushroom(kit, 0.36F, kRed).At(spot);
        props::Mushroom(kit, 0.24F, kRed).At(spot + Polar(kit.Random(0, 360), 0.33F));
    }
    for (int i = 0; i < dressing.bushes; ++i) {
        // Bushes keep to a strip near the edge and leave the middle clear. The largest spreads
        // about 1.6 * 0.52 = 0.83 from its spot, which the margin of 0.85 holds inside the tile.
        const Vec3 spot = FreeSpot(kit, dressing, 0.85F, 1.2F);
        // The slab casts no shadow, so a dark blot seats the bush.
        props::Patch(kit, 0.72F, grass.Scaled(0.8F), 6).At(WithY(spot, kPathHeight / 2));
        props::Bush(kit, kit.Random(0.42F, 0.52F), kLeaf).At(spot);
    }
}

/// A winding strip from the side at -z to `endZ`, narrowing to `endWidth`.
MeshKit::Part Path(MeshKit& kit, float endZ, float endWidth) {
    constexpr float kHalfWidth = 0.7F;
    constexpr int kSteps = 6;
    return kit.Group([&] {
        Vec3 left{-kHalfWidth, kPathHeight, -hex::kApothem};
        Vec3 right{kHalfWidth, kPathHeight, -hex::kApothem};
        for (int i = 1; i <= kSteps; ++i) {
            const float t = float(i) / kSteps;
            const float z = Lerp(-hex::kApothem, endZ, t);
            // The sine is zero at both ends, so the path enters and ends at x = 0. It sways by 4.5
            // percent of its length, or 0.36 on a path that crosses the whole tile.
            const float middle = std::sin(t * 2 * kPi) * 0.045F * (endZ + hex::kApothem);
            // The square puts most of the narrowing near the end. The first and last edges have no
            // random width, so a Trail is exactly 1.4 wide on both sides and lines up with the
            // next one.
            const float half = Lerp(kHalfWidth, endWidth / 2, t * t) * (i == kSteps ? 1 : kit.Random(0.85F, 1.15F));
            const Vec3 nextLeft{middle - half, kPathHeight, z};
            const Vec3 nextRight{middle + half, kPathHeight, z};
            kit.Triangle(left, nextLeft, nextRight, props::kDirt.Scaled(kit.Random(0.97F, 1.03F)));
            kit.Triangle(left, nextRight, right, props::kDirt.Scaled(kit.Random(0.97F, 1.03F)));
            left = nextLeft;
            right = nextRight;
            // Sandy spots at steps 1 and 4 only. Using `t` across the width too puts the first
            // near the left edge and the second two thirds of the way to the right.
            if (i % 3 == 1) props::Patch(kit, 0.17F, kSand.Scaled(1.05F), 5).At(Lerp(left, right, t) + kUp * 0.01F);
        }
    });
}

void Trail(MeshKit& kit) {
    Slab(kit, {kGrass, 18, 2, 2, 0, 1, [](Vec3 spot) { return std::abs(spot.x) < 1.6F; }});
    Path(kit, hex::kApothem, 1.4F);
}

void TrailEnd(MeshKit& kit) {
    Slab(kit, {kGrass, 20, 3, 2, 0, 1, [](Vec3 spot) { return std::abs(spot.x) < 1.5F && spot.z < 2.6F; }});
    Path(kit, -0.2F, 0.6F);
    // Three ever smaller patches beyond the end of the strip let the path fade out. The bare area
    // reaches to z = 2.6 to keep them uncovered.
    props::Patch(kit, 0.42F, props::kDirt, 6).At(0.15F, kPathHeight, 0.4F);
    props::Patch(kit, 0.3F, props::kDirt, 6).At(-0.15F, kPathHeight, 1.25F);
    props::Patch(kit, 0.2F, props::kDirt, 5).At(0.1F, kPathHeight, 1.95F);
}

void Camp(MeshKit& kit) {
    const auto trodden = [](Vec3 spot) {
        // The remainder runs from -60 to 60, so a yaw of 350 gives -10 and counts as near 0. This
        // clears a wedge of 20 degrees to either side of yaws 0, 120 and 240.
        return Length(spot) < 3.1F || std::abs(std::remainder(YawOf(spot), 120.F)) < 20;
    };
    Slab(kit, {kGrass, 14, 3, 3, 0, 0, trodden});
    // Path comes in from -z, so a turn of 180 degrees brings the first one to +z, in line with the
    // wedges above. The inner ends vanish under the round patch laid next.
    for (int i = 0; i < 3; ++i) Path(kit, -1.5F, 2.2F).Rotate(Yaw(180 + 120 * float(i)));
    props::Patch(kit, 2.5F, props::kDirt, 14).At(0, 2 * kPathHeight, 0);
    props::Patch(kit, 1.45F, props::kDirt.Scaled(0.9F), 10).At(0, 2.6F * kPathHeight, 0);
    LayFirePit(kit);
}

void Stony(MeshKit& kit) {
    Slab(kit, {Color::Hex(0x8AB758), 14, 1, 6});
    for (int i = 0; i < 3; ++i) {
        // The patches are far enough apart not to overlap, which lets them share one height.
        const Vec3 spot = Polar(130 * float(i), kit.Random(1.6F, 2.8F), kPathHeight);
        props::Patch(kit, kit.Random(0.5F, 0.9F), Color::Hex(0xA9B07A), 7).At(spot);
    }
}

void Autumn(MeshKit& kit) {
    constexpr Color kLeaves[] = {Color::Hex(0xF0A038), Color::Hex(0xD8602C), Color::Hex(0xFFCB4A)};
    const Dressing dressing{Color::Hex(0x9FB548), 12, 0, 1, 2};
    Slab(kit, dressing);
    for (int drift = 0; drift < 7; ++drift) {
        // The outermost leaf lies 0.25 + 0.8 = 1.05 from the middle of its drift and is at most
        // 0.22 in radius, so a margin of 1.3 keeps the leaves on the tile.
        const Vec3 spot = FreeSpot(kit, dressing, 1.3F);
        for (int i = 0; i < 9; ++i) {
            // Each at a height of its own, since they overlap.
            const float height = kPathHeight + 0.0006F * float(drift * 9 + i);
            // Successive leaves turn by 137.5 degrees, the golden angle, while moving outwards,
            // which spreads them evenly without visible rows.
            kit.Disc(kit.Random(0.15F, 0.22F), kLeaves[i % 3], 4)
                .Scale({0.6F, 1, 1})
                .Rotate(Yaw(kit.Random(0, 180)))
                .At(spot + Polar(137.5F * float(i), 0.25F + 0.1F * float(i), height));
        }
    }
}

void Heath(MeshKit& kit) {
    constexpr Color kHeather[] = {Color::Hex(0xC274A8), Color::Hex(0xDC96B8)};
    const Dressing dressing{Color::Hex(0x72A651), 10, 0, 3};
    Slab(kit, dressing);
    for (int bed = 0; bed < 5; ++bed) {
        // Five beds in a loose ring, up to 12 degrees off their places. At most 2.9 + 0.75 = 3.65
        // out, they stay on the flat top and leave the middle open.
        const Vec3 spot = Polar(72 * float(bed) + kit.Random(-12, 12), kit.Random(1.9F, 2.9F));
        props::Patch(kit, 0.75F, dressing.grass.Scaled(0.88F), 7).At(WithY(spot, kPathHeight));
        for (int i = 0; i < 4; ++i) {
            props::Tuft(kit, kHeather[i % 2], kit.Random(0.3F, 0.42F))
                .At(spot + Polar(100 * float(i), kit.Random(0.2F, 0.55F)));
        }
    }
}

void Meadow(MeshKit& kit) {
    // The bare circle runs from beyond the -z edge to z = 1.1, so plants gather on the +z side.
    Slab(kit, {kGrass, 22, 4, 2, 0, 1, [](Vec3 spot) { return Distance(spot, Vec3{0, 0, -1.7F}) < 2.8F; }});
}

void Cover(MeshKit& kit) {
    constexpr Color kPlate = Color::Hex(0xA0BEF0);
    constexpr Color kRim = Color::Hex(0xD4E8FF);
    constexpr float kEdge = hex::kRadius;
    constexpr float kPlateHeight = hex::kCoverTop - 0.14F;
    // The bands follow the profile from the foot of the wall up, over the rim and down to the
    // sunken plate. Each starts at the radius and height where the last one ended, and Facets
    // fills the radius left over, so a change to one number must be carried on to its neighbour.
    Band(kit, {kEdge, -hex::kDepth}, {kEdge, 0.02F}, kPlate).Gradient(kPlate.Scaled(0.7F), kPlate).Mottle();
    Band(kit, {kEdge, 0.02F}, {kEdge - 0.2F, hex::kCoverTop}, kPlate.Scaled(0.85F));
    Band(kit, {kEdge - 0.2F, hex::kCoverTop}, {kEdge - 0.5F, hex::kCoverTop}, kRim);
    Band(kit, {kEdge - 0.5F, hex::kCoverTop}, {kEdge - 0.65F, kPlateHeight}, kPlate.Scaled(0.8F));
    Facets(kit, kEdge - 0.65F, kPlateHeight, kPlate, 0.04F);
    Band(kit, {2.3F, kPlateHeight + 0.01F}, {2.2F, kPlateHeight + 0.01F}, kRim.Scaled(0.92F));
    // Moss creeps in from the rim.
    for (const float yaw : {20.F, 38.F, 155.F, 250.F, 268.F}) {
        // The tiny part taken from the yaw gives overlapping patches different heights: 20 degrees
        // adds 0.0002 and 38 adds 0.00038. All of them stay below the ring at 0.01.
        props::Patch(kit, kit.Random(0.3F, 0.6F), Color::Hex(0xA6DCC0), 6)
            .At(Polar(yaw, kit.Random(2.7F, 2.9F), kPlateHeight + 0.004F + yaw * 1e-5F));
    }
    // Soul-coloured studs, by which the covers are still made out at night.
    kit.Disc(0.17F, kSoul, 4).Scale({0.8F, 1, 1.7F}).At(0, kPlateHeight + 0.01F, 3.2F).Glow().Rotate(Yaw(30)).Around(6);
}

}  // namespace

const Mesh* GroundMesh(Ground ground) {
    switch (ground) {
        case Ground::Meadow: return MeshOf("ground/meadow", Meadow);
        case Ground::Flowers:
            return MeshOf("ground/flowers", [](MeshKit& kit) { Slab(kit, {Color::Hex(0x86BE52), 18, 8, 1}); });
        case Ground::Forest:
            return MeshOf("ground/forest", [](MeshKit& kit) { Slab(kit, {Color::Hex(0x6AA849), 18, 0, 1, 2, 2}); });
        case Ground::Stony: return MeshOf("ground/stony", Stony);
        case Ground::Autumn: return MeshOf("ground/autumn", Autumn);
        case Ground::Heath: return MeshOf("ground/heath", Heath);
        case Ground::Trail: return MeshOf("ground/trail", Trail);
        case Ground::TrailEnd: return MeshOf("ground/trail_end", TrailEnd);
        case Ground::Camp: return MeshOf("ground/camp", Camp);
        // Bare leaves the switch for the return below, which also gives the function a result for
        // a value outside the enum.
        case Ground::Bare: break;
    }
    return MeshOf("ground/bare", [](MeshKit& kit) {
        // Only the outermost strip, 1 wide, is dressed, so a landmark can stand in the middle.
        Slab(kit, {kGrass, 12, 1, 2, 0, 0, [](Vec3 spot) { return hex::Inset(spot) > 1; }});
    });
}

const Mesh* CoverMesh() { return MeshOf("ground/cover", Cover); }

}  // namespace game::content
