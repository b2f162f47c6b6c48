/*
 * Turns decals, sprites, particles without a mesh, lines and trails into quads of four vertices.
 * Gather lists the sources and sorts them, those on the ground first and the rest from far to
 * near; Fill then hands them on in that order, so the vertices can be drawn as they lie. Each kind
 * ends in AddQuad or AddRibbon, which cull against the view and append to the plan. Colours are
 * already lit and multiplied by alpha.
 */
#include "engine/render/plan/QuadBatcher.h"

#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/plan/ParticleLook.h"

namespace engine {
namespace {

using Kind = Drawable::Kind;

constexpr float kOnGround = -1e6F;  // sorts before any depth
constexpr float kInvisible = 1.F / 255;

// The outlines that quad.frag knows.
enum Outline : uint8_t { kSquare, kRound, kDiamond, kStar };

// Rounds to the nearest byte: 0.5 gives 256 / 2 = 128 and 1 gives 511 / 2 = 255.
uint8_t ToByte(float share) { return uint8_t(int(Clamp01(share) * 510 + 1) / 2); }

/// `hole` is the share of the width and height that a ring or frame leaves open.
std::array<uint8_t, 4> Describe(SpriteShape shape, Vec2 hole) {
    // The bytes are the hole's width and height, the softness, and the outline.
    switch (shape) {
        case SpriteShape::Disc: return {0, 0, 0, kRound};
        case SpriteShape::SoftDisc: return {0, 0, 255, kRound};
        case SpriteShape::Puff: return {0, 0, 140, kRound};
        case SpriteShape::Ring: return {ToByte(hole.x), ToByte(hole.y), 0, kRound};
        case SpriteShape::SoftRing: return {170, 170, 16, kRound};
        case SpriteShape::Rectangle: return {0, 0, 0, kSquare};
        case SpriteShape::Frame: return {ToByte(hole.x), ToByte(hole.y), 0, kSquare};
        case SpriteShape::Diamond: return {0, 0, 0, kDiamond};
        case SpriteShape::Star: return {0, 0, 20, kStar};
        case SpriteShape::Spark: return {0, 0, 170, kDiamond};
    }
    return {};
}

// A 2 by 4 frame with thickness 0.5 leaves 0.5 of its width and 0.75 of its height open. Too great
// a thickness gives a negative share, which ToByte turns into 0.
Vec2 HoleOf(Vec2 size, float thickness) { return 1.F - 2 * thickness / glm::max(glm::abs(size), Vec2(1e-4F)); }

}  // namespace

void QuadBatcher::Fill(ViewPlan& view) {
    plan = &view;
    view.quads.clear();
    view.groundQuadCount = 0;
    Gather();
    for (const Source& source : sources) {
        switch (source.kind) {
            case Kind::Decal: Add(static_cast<const Decal&>(*source.drawable)); break;
            case Kind::Sprite: Add(static_cast<const SpriteRenderer&>(*source.drawable)); break;
            case Kind::Particles: Add(static_cast<const ParticleSystem&>(*source.drawable)); break;
            case Kind::Line: Add(static_cast<const LineRenderer&>(*source.drawable)); break;
            default: Add(static_cast<const TrailRenderer&>(*source.drawable)); break;
        }
        // Ground sources come first, so the last of them leaves the count of all ground quads.
        if (source.order <= kOnGround) view.groundQuadCount = view.quads.size() / 4;
    }
}

void QuadBatcher::Gather() {
    sources.clear();
    const auto note = [this](Kind kind, const Drawable& drawable, bool onGround) {
        // Marks on the ground go over scorches and the like.
        const float groundOrder = kind == Kind::Particles ? kOnGround * 2 : kOnGround;
        // Negated depth puts far things first: depths 30 and 5 become -30 and -5. The arrival
        // number breaks ties, as the sort alone would not keep equal orders in place.
        sources.push_back(
            {onGround ? groundOrder : -plan->DepthOf(drawable.Position()), uint32_t(sources.size()), kind, &drawable});
    };
    const RenderScene& scene = Use<RenderScene>();
    const ModelViewer* viewer = plan->viewer;
    scene.ForEach<Decal>(Kind::Decal, viewer, [&](const Decal& decal) { note(Kind::Decal, decal, true); });
    scene.ForEach<SpriteRenderer>(Kind::Sprite, viewer, [&](const SpriteRenderer& sprite) {
        note(Kind::Sprite, sprite, sprite.facing == Facing::Ground);
    });
    scene.ForEach<ParticleSystem>(Kind::Particles, viewer, [&](const ParticleSystem& system) {
        // MeshBatcher draws the particles that have a mesh.
        if (system.style.mesh || system.Particles().empty()) return;
        note(Kind::Particles, system, system.style.facing == Facing::Ground);
    });
    for (const Kind kind : {Kind::Line, Kind::Trail}) {
        scene.ForEach<Drawable>(kind, viewer, [&](const Drawable& ribbon) { note(kind, ribbon, false); });
    }
    std::ranges::sort(sources, {}, [](const Source& source) { return std::pair(source.order, source.arrival); });
}

void QuadBatcher::Add(const Decal& decal) {
    const Color color = decal.color.WithAlpha(decal.color.a * decal.fadeFactor);
    if (color.a < kInvisible) return;
    const Vec2 size = decal.size * decal.gameObject->WorldScale().x;
    const auto [across, along] = Axes(Facing::Ground, *decal.gameObject);
    AddQuad(WithY(decal.Position(), decal.height), across * size.x / 2.F, along * size.y / 2.F,
            Premultiply(color, decal.additive, decal.lit), Describe(decal.shape, HoleOf(size, decal.thickness)));
}

void QuadBatcher::Add(const SpriteRenderer& sprite) {
    if (sprite.color.a < kInvisible) return;
    const Vec3 scale = sprite.gameObject->WorldScale();
    // A sprite on the ground lies flat, so its height takes the z scale.
    const Vec2 size = sprite.size * Vec2{scale.x, sprite.facing == Facing::Ground ? scale.z : scale.y};
    const auto [across, along] = Axes(sprite.facing, *sprite.gameObject);
    // A pivot of 0.5, 0 moves the centre up by half the height, so that the sprite stands on its
    // position.
    const Vec2 shift = (0.5F - sprite.pivot) * size;
    Vec3 centre = sprite.Position() + across * shift.x + along * shift.y;
    if (sprite.facing == Facing::Camera) centre = ClearOfGround(centre, size.y / 2);
    AddQuad(centre, across * size.x / 2.F, along * size.y / 2.F, Premultiply(sprite.color, sprite.additive, sprite.lit),
            Describe(sprite.shape, HoleOf(size, sprite.thickness)));
}

void QuadBatcher::Add(const ParticleSystem& system) {
    constexpr Vec2 kParticleHole{0.85F, 0.85F};
    const ParticleStyle& style = system.style;
    const Bytes shape = Describe(style.shape, kParticleHole);
    const auto [right, up] = Axes(style.facing, *system.gameObject);
    for (const Particle& particle : system.Particles()) {
        const ParticleLook look(system, particle);
        if (look.color.a < kInvisible) continue;
        Vec2 turn{1, 0};
        if (style.facing == Facing::Velocity) {
            // The quad's second axis becomes up * turn.x - right * turn.y, which these signs point
            // along the velocity as seen in the picture. A particle flying along the line of sight
            // keeps the unturned quad.
            const Vec2 onScreen{Dot(look.velocity, up), -Dot(look.velocity, right)};
            if (!IsZero(onScreen)) turn = Normalized(onScreen);
        } else if (particle.angle != 0) {
            turn = {std::cos(particle.angle * kToRadians), std::sin(particle.angle * kToRadians)};
        }
        const float half = look.size / 2;
        AddQuad(style.facing == Facing::Camera ? ClearOfGround(look.position, half) : look.position,
                (right * turn.x + up * turn.y) * half, (up * turn.x - right * turn.y) * (half * style.stretch),
                Premultiply(look.color, style.additive, style.lit), shape);
    }
}

void QuadBatcher::Add(const LineRenderer& line) {
    // A single point would make the division below one by zero; three points get 0, 0.5 and 1
    // along the line.
    if (line.points.size() < 2) return;
    knots.clear();
    for (const Vec3& point : line.points) {
        knots.push_back({line.worldSpace ? point : line.gameObject->TransformPoint(point),
                         float(knots.size()) / float(line.points.size() - 1)});
    }
    AddRibbon(line.style);
}

void QuadBatcher::Add(const TrailRenderer& trail) {
    knots.clear();
    for (const TrailRenderer::Point& point : trail.Points()) {
        Knot knot{point.position, point.age / trail.seconds};
        if (!knots.empty() && knot.along > 1) {
            const Knot& before = knots.back();
            // The ribbon is cut where its age reaches the limit: between 0.8 and 1.2 that is
            // halfway. Points after the cut fall on the same spot and are dropped below.
            knot = {Lerp(before.position, knot.position, (1 - before.along) / (knot.along - before.along)), 1};
        }
        // Knots on one spot would give the ribbon no heading.
        if (knots.empty() || !IsZero(knot.position - knots.back().position)) knots.push_back(knot);
    }
    AddRibbon(trail.style);
}

void QuadBatcher::AddRibbon(const RibbonStyle& style) {
    if (knots.size() < 2) return;
    const Vec3 first = knots.front().position;
    // A sphere round the first knot that holds the whole ribbon, with both widths as a margin.
    float reach = 0;
    for (const Knot& knot : knots) reach = std::max(reach, Distance(first, knot.position));
    if (!plan->frustum.Touches(first, reach + style.startWidth + style.endWidth)) return;

    const Bytes shape{0, 0, ToByte(style.softness), kSquare};
    QuadVertex lastLeft;
    QuadVertex lastRight;
    for (size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // Taken from the knot before to the knot after, and one-sided at the ends; neighbouring
        // quads share the edge at a knot, so no gap opens in a bend.
        const Vec3 heading = knots[std::min(i + 1, knots.size() - 1)].position - knots[i == 0 ? 0 : i - 1].position;
        // Square to both the heading and the line of sight, so the ribbon shows its full width to
        // the eye.
        const Vec3 side = Normalized(Cross(heading, knot.position - plan->Eye())) *
                          (Lerp(style.startWidth, style.endWidth, knot.along) / 2);
        const Bytes color = Premultiply(Lerp(style.startColor, style.endColor, knot.along), style.additive, style.lit);
        const QuadVertex left{knot.position - side, {-1, 0}, color, shape};
        const QuadVertex right{knot.position + side, {1, 0}, color, shape};
        // Same corner order as in AddQuad; n knots give n - 1 quads.
        if (i > 0) plan->quads.insert(plan->quads.end(), {lastLeft, left, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
}

void QuadBatcher::AddQuad(Vec3 centre, Vec3 across, Vec3 along, Bytes color, Bytes shape) {
    // The two half sides are at right angles, so their sum reaches a corner.
    if (!plan->frustum.Touches(centre, Length(across + along))) return;
    plan->quads.insert(plan->quads.end(), {{centre - across - along, {-1, -1}, color, shape},
                                           {centre - across + along, {-1, 1}, color, shape},
                                           {centre + across + along, {1, 1}, color, shape},
                                           {centre + across - along, {1, -1}, color, shape}});
}

std::pair<Vec3, Vec3> QuadBatcher::Axes(Facing facing, const GameObject& object) const {
    switch (facing) {
        case Facing::Ground: {
            const Vec3 level = Normalized(Flat(object.Right()));
            // An object whose right points straight up or down has no level direction, so kRight
            // stands in.
            const Vec3 across = IsZero(level) ? kRight : level;
            return {across, Cross(across, kUp)};
        }
        case Facing::Object: return {object.Right(), object.Up()};
        case Facing::Upright: return {plan->right, kUp};
        default: return {plan->right, plan->up};
    }
}

/// Slides a quad towards the eye, so that the ground does not cut a hard line through it.
Vec3 QuadBatcher::ClearOfGround(Vec3 centre, float halfSize) const {
    // A half size of 1 at height 0.5 slides by 1 - 0.6 = 0.4, and no quad by more than 1.5; one
    // that is high enough stays, and so does one in a studio.
    const float slide = std::min(halfSize - centre.y * 1.2F, 1.5F);
    return slide > 0 && !plan->viewer ? centre + Direction(centre, plan->Eye()) * slide : centre;
}

QuadBatcher::Bytes QuadBatcher::Premultiply(Color color, float additive, bool lit) const {
    const Color light = (lit ? plan->daylight : kWhite).Scaled(color.a);
    // Additive 1 stores alpha 0, so the colour is added and the background kept whole, while 0
    // covers it by the full alpha. In between, alpha 0.8 with additive 0.5 stores 0.4.
    return {ToByte(color.r * light.r), ToByte(color.g * light.g), ToByte(color.b * light.b),
            ToByte(color.a * (1 - additive))};
}

}  // namespace engine
