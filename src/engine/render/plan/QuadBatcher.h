#pragma once

#include <span>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/plan/ViewPlan.h"

namespace engine {

class Decal;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

/// Turns decals, sprites, particles, lines and trails into one list of quads, from far to near.
class QuadBatcher {
public:
    void Fill(ViewPlan& view);

private:
    using Bytes = std::array<uint8_t, 4>;

    struct Source {
        float order;
        uint32_t arrival;
        Drawable::Kind kind;
        const Drawable* drawable;
    };
    /// A point of a ribbon, and how far along it lies, from 0 to 1.
    struct Knot {
        Vec3 position;
        float along;
    };

    void Gather();
    void Add(const Decal& decal);
    void Add(const SpriteRenderer& sprite);
    void Add(const ParticleSystem& system);
    void Add(const LineRenderer& line);
    void Add(const TrailRenderer& trail);
    void AddRibbon(const RibbonStyle& style);
    /// `across` and `along` reach from the centre to the edges.
    void AddQuad(Vec3 centre, Vec3 across, Vec3 along, Bytes color, Bytes shape);
    /// The unit width and height directions of a quad that faces that way.
    std::pair<Vec3, Vec3> Axes(Facing facing, const GameObject& object) const;
    Vec3 ClearOfGround(Vec3 centre, float halfSize) const;
    Bytes Premultiply(Color color, float additive, bool lit) const;

    ViewPlan* plan = nullptr;
    std::vector<Source> sources;
    std::vector<Knot> knots;
};

}  // namespace engine
