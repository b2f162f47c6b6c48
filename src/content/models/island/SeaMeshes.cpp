/*
 * Builds what lies around an island as three separate meshes: water, sand with boulders, and foam.
 * Each builder makes its own Coastline from the same ring count, and because Coastline draws no
 * random numbers, the three shorelines agree without sharing any data. Strip sweeps bands of quads
 * along that line at given distances offshore. The heights of the layers depend on one another, so
 * moving one can uncover the edge of the next.
 */
#include "content/models/island/SeaMeshes.h"

#include "content/models/Palette.h"
#include "content/models/island/Hex.h"
#include "content/models/island/Props.h"

namespace game::content {
namespace {

using namespace palette;

constexpr float kHorizon = 400;
constexpr float kWaterline = 2;  // from the cliffs, on average

/// A rounded hexagon that hugs the outer cells, with bays and spits of sand.
class Coastline {
public:
    explicit Coastline(int rings) : points(24 + 14 * rings), reach(float(rings) * hex::kTileSize * 0.866F + 4.3F) {}

    Vec3 At(int index, float offshore, float y) const {
        // Wrapping the index lets the last quad end exactly on the first point, so callers may
        // pass i + 1 or i + 2 unchecked.
        const float degrees = 360 * float(index % points) / float(points);
        // Angle from the middle of the nearest side, -30 to 30 degrees; the sides are centred on
        // 30, 90, 150 and so on.
        const float fromSide = std::remainder(degrees - 30, 60.F) * kToRadians;
        const float turn = degrees * kToRadians;
        // A whole number of waves per turn closes the line without a step: two rings give 52
        // points and 6 waves.
        const float waves = std::floor(float(points) / 8);
        const float bays = 0.55F * std::sin(turn * waves) + 0.5F * std::sin(turn * 5 + 1);
        return hex::Polar(degrees, reach / std::cos(fromSide * 0.96F) + bays + offshore, y);
    }

    const int points;

private:
    float reach;
};

/// A ring of quads between two (distance offshore, height) lines.
void Strip(MeshKit& kit, const Coastline& coast, Vec2 inner, Vec2 outer, Color color, float variation = 0) {
    for (int i = 0; i < coast.points; ++i) {
        kit.Quad(coast.At(i, outer.x, outer.y), coast.At(i + 1, outer.x, outer.y), coast.At(i + 1, inner.x, inner.y),
                 coast.At(i, inner.x, inner.y), color.Scaled(1 + kit.Random(-variation, variation)));
    }
}

void Sea(MeshKit& kit, int rings) {
    struct Depth {
        float offshore;
        Color color;
    };
    // Neighbouring bands share a distance and a colour, so no seam shows. The water starts at 1,
    // where the sand still covers it.
    constexpr Depth kDepths[] = {{1, Color::Hex(0x8FDCCB)}, {5, Color::Hex(0x4DB9BE)}, {13, kSea}, {kHorizon, kSea}};
    const Coastline coast(rings);
    for (size_t i = 0; i + 1 < std::size(kDepths); ++i) {
        // Built as a slope, so that the gradient runs outwards, and then laid flat.
        kit.Group([&] {
               Strip(kit, coast, {kDepths[i].offshore, 1}, {kDepths[i + 1].offshore, 0}, kSea);
           })
            .Gradient(kDepths[i + 1].color, kDepths[i].color)
            .Deform([](Vec3 corner) { return WithY(corner, hex::kSeaLevel); });
    }
}

/// Driftwood, starfish, pebbles and dune grass, by turns.
MeshKit::Part Flotsam(MeshKit& kit, int index) {
    switch (index % 4) {
        case 0: return kit.Limb({0, 0.08F, -0.7F}, {0.1F, 0.12F, 0.7F}, 0.14F, 0.07F, kWoodLight.Scaled(0.75F), 4);
        case 1:
            return kit.Triangle({-0.1F, 0.08F, 0}, {0, 0.05F, 0.36F}, {0.1F, 0.08F, 0}, Color::Hex(0xF0705A)).Around(5);
        case 2: return props::Pebble(kit, 0.32F, kRock.Scaled(1.1F));
        default: return props::Tuft(kit, kGrassLight, 0.6F);
    }
}

void Shore(MeshKit& kit, int rings) {
    const Coastline coast(rings);
    // From here the sand falls 0.2 between 1.3 and 2.5 offshore, so it meets the sea at about
    // 2.02, close to kWaterline.
    const Vec2 damp{kWaterline - 0.7F, hex::kSeaLevel + 0.12F};
    Strip(kit, coast, {-6, hex::kSeaLevel + 0.5F}, damp, kSand.Scaled(1.08F), 0.015F);
    Strip(kit, coast, damp, {kWaterline + 0.5F, hex::kSeaLevel - 0.08F}, kSand.Scaled(0.92F), 0.015F);
    for (int i = 0; i < coast.points; i += 2) {
        // i / 2 counts 0, 1, 2 and so on, so all four kinds take turns; i itself is even and would
        // pick just two of them.
        Flotsam(kit, i / 2).Rotate(Yaw(kit.Random(0, 360))).At(coast.At(i, kit.Random(-0.8F, 0.6F), damp.y + 0.06F));
    }
    for (int i = 0; i < coast.points; i += 5) {
        const float size = kit.Random(0.5F, 1.2F);
        const Vec3 spot = coast.At(i + int(kit.Random(0, 3)), kit.Random(3, 7), hex::kSeaLevel);
        kit.Rock(Vec3{1.2F, 1, 1} * size, kRock).Gradient(kRockDark, kRock.Scaled(1.1F)).Mottle().At(spot + kUp * 0.2F);
        kit.Disc(size * 1.45F, kFoam, 7).At(spot + kUp * 0.02F);
    }
}

void Surf(MeshKit& kit, int rings) {
    constexpr float kHeight = hex::kSeaLevel + 0.03F;
    const Coastline coast(rings);
    // The sand lies above the foam until about 1.84 offshore and hides its inner edge. The lift of
    // 0.03 keeps the foam from flickering against the water.
    Strip(kit, coast, {kWaterline - 0.5F, kHeight}, {kWaterline + 0.3F, kHeight}, kFoam);
    for (int i = 0; i < coast.points; i += 3) {
        const float offshore = kWaterline + kit.Random(1, 2.4F);
        kit.Quad(coast.At(i, offshore, kHeight), coast.At(i + 1, offshore + 0.22F, kHeight),
                 coast.At(i + 2, offshore, kHeight), coast.At(i + 1, offshore - 0.05F, kHeight), kFoam);
    }
}

const Mesh* Around(const char* name, int rings, void (*build)(MeshKit&, int)) {
    // The ring count is part of the name, so that each island size has a mesh name of its own.
    return MeshOf(fmt::format("sea/{}_{}", name, rings), [=](MeshKit& kit) { build(kit, rings); });
}

}  // namespace

const Mesh* SeaMesh(int rings) { return Around("water", rings, Sea); }
const Mesh* ShoreMesh(int rings) { return Around("shore", rings, Shore); }
const Mesh* SurfMesh(int rings) { return Around("surf", rings, Surf); }

}  // namespace game::content
