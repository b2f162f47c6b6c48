/*
 * Collects the triangles of all graphics in shared vertex and index lists, cut into batches
 * wherever the texture or the depth test changes. Begin sets the scale, tint and batch; the shape
 * methods append geometry in the graphic's own space; the shading and clipping methods rework
 * whatever follows a Mark; End moves the graphic's vertices to clip space. Anything that reads
 * positions must therefore come before End.
 */
#include "engine/ui/paint/Brush.h"

#include <array>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr int kMostSegments = 20;  // to a quarter circle

/// The directions of a quarter circle cut into that many segments.
const Vec2* QuarterCircle(int segments) {
    static const auto table = [] {
        std::array<std::array<Vec2, kMostSegments + 1>, kMostSegments + 1> made{};
        // Row 0 stays all zeros, which avoids a division by zero and suits sharp corners, where
        // the radius is 0 as well.
        for (int count = 1; count <= kMostSegments; ++count) {
            for (int i = 0; i <= count; ++i) {
                const float angle = kPi / 2 * float(i) / float(count);
                made[count][i] = {std::cos(angle), std::sin(angle)};
            }
        }
        return made;
    }();
    return table[segments].data();
}

// Takes `edge` from one end only, since the corners of any one shape here share it.
Brush::Vertex Between(const Brush::Vertex& a, const Brush::Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.edge,
            Brush::Rgba(glm::mix(Vec4(a.color), Vec4(b.color), t) + 0.5F)};
}

}  // namespace

void Brush::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Brush::Begin(float pixelsPerUnit, Color tint, bool depthTested) {
    graphicStart = vertices.size();
    pixel = 1 / pixelsPerUnit;
    multiplier = tint;
    UseBatch(0, depthTested);
}

void Brush::End(const Mat4& toClipSpace) {
    for (Vertex& vertex : std::span(vertices).subspan(graphicStart)) {
        // The matrix's third column is left out because every vertex lies at z = 0, and the last
        // is added whole because w is 1.
        vertex.position = toClipSpace[0] * vertex.position.x + toClipSpace[1] * vertex.position.y + toClipSpace[3];
    }
}

void Brush::UseBatch(uint32_t texture, bool depthTested) {
    // A batch that received no indices is dropped first. The one before it may then match and
    // simply continue, which saves a draw call.
    if (!batches.empty() && batches.back().firstIndex == indices.size()) batches.pop_back();
    if (!batches.empty() && batches.back().texture == texture && batches.back().depthTested == depthTested) return;
    batches.push_back({texture, depthTested, indices.size()});
}

Brush::Rgba Brush::Pack(Color color) const {
    const Vec4 product{color.r * multiplier.r, color.g * multiplier.g, color.b * multiplier.b, color.a * multiplier.a};
    // The added half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    return {glm::clamp(product, 0.F, 1.F) * 255.F + 0.5F};
}

void Brush::Quad(const Bounds2& box, const Bounds2& uv, Rgba color, Vec2 edge) {
    const auto first = uint32_t(vertices.size());
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        vertices.push_back({{box.At(corner), 0, 1}, uv.At(corner), edge, color});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Lays one ring of points for each contour, all with the same count and order, so that point i of
// one ring joins point i of the next. At least one contour is needed.
void Brush::RoundedBox(const Bounds2& box, float radius, std::span<const Contour> contours, bool solid) {
    const float half = std::min(box.Size().x, box.Size().y) / 2;
    if (half <= 0) return;
    radius = std::min(radius, half);
    // Enough segments to stay within a third of a pixel of the curve.
    const float outerPixels = (radius + contours.front().offset) / pixel;
    // A curve of 16 pixels gets 5 segments to a quarter, and from 361 pixels on the limit of 20
    // holds. Below one pixel each corner is a single point.
    const int segments = outerPixels < 1 ? 0 : std::min(int(std::sqrt(outerPixels)) + 1, kMostSegments);
    const Vec2* directions = QuarterCircle(segments);
    const auto count = uint32_t(4 * (segments + 1));

    const auto first = uint32_t(vertices.size());
    const Vec2 uv = atlas.White();
    for (const Contour& contour : contours) {
        const float offset = std::max(contour.offset, -half);
        // The arcs share their centres as long as the curve is above 0: with radius 10, offsets 2
        // and -4 give curves 12 and 6, both centred 10 inside the box. Further in the corners turn
        // sharp, and the clamp to `-half` stops a ring from crossing the middle.
        const float curve = segments == 0 ? 0 : std::max(radius + offset, 0.F);
        const Bounds2 centers = box.Grown(offset - curve);
        const Rgba color = Pack(contour.color);
        const auto addCorner = [&](Vec2 center, Vec2 start, Vec2 finish) {
            for (int i = 0; i <= segments; ++i) {
                const Vec2 point = center + (start * directions[i].x + finish * directions[i].y) * curve;
                vertices.push_back({{point, 0, 1}, uv, {1, 0}, color});
            }
        };
        addCorner(centers.max, {1, 0}, {0, 1});
        addCorner({centers.min.x, centers.max.y}, {0, 1}, {-1, 0});
        addCorner(centers.min, {-1, 0}, {0, -1});
        addCorner({centers.max.x, centers.min.y}, {0, -1}, {1, 0});
    }

    const size_t bands = contours.size() - 1;
    const size_t start = indices.size();
    // Six indices for each point of a band and a fan for the middle: three contours of 4 points,
    // filled, need 2 * 4 * 6 + 2 * 3 = 54. The loops below must write exactly as many.
    indices.resize(start + bands * count * 6 + (solid ? (count - 2) * 3 : 0));
    uint32_t* out = indices.data() + start;
    uint32_t outer = first;
    for (size_t band = 0; band < bands; ++band, outer += count) {
        // Starting `before` at the last point closes the ring.
        for (uint32_t i = 0, before = count - 1; i < count; before = i++) {
            const uint32_t a = outer + before, b = outer + i;
            for (const uint32_t index : {a, b, b + count, a, b + count, a + count}) *out++ = index;
        }
    }
    // By now `outer` has moved on to the innermost ring, which is convex and can be filled as a
    // fan.
    for (uint32_t i = 2; solid && i < count; ++i) {
        for (const uint32_t index : {outer, outer + i - 1, outer + i}) *out++ = index;
    }
}

void Brush::Picture(const Sprite& sprite, Bounds2 box, Color color, bool preserveAspect) {
    constexpr float kLargestStretched = 384;  // pixels; what is stretched is soft anyway
    Vec2 size = box.Size();
    if (preserveAspect) {
        // The largest size of the sprite's shape that fits: a square sprite in a box of 200 by 100
        // becomes 100 by 100, centred.
        size = glm::min(size, Vec2{size.y * sprite.Aspect(), size.x / sprite.Aspect()});
        box = {box.Center() - size / 2.F, box.Center() + size / 2.F};
    }
    const float pixels = std::max(size.x, size.y) / pixel;
    const Atlas::Entry& entry = atlas.Icon(sprite, preserveAspect ? pixels : std::min(pixels, kLargestStretched));
    if (!entry.empty) Quad(box, entry.uv, Pack(color));
}

void Brush::SlicedPicture(const Sprite& sprite, const Bounds2& box, Color color, float border) {
    // The rim is a third of the picture, so the whole is requested at three times the border's
    // size in pixels.
    const Atlas::Entry& entry = atlas.Icon(sprite, 3 * border / pixel);
    if (entry.empty) return;
    // In a box narrower than two borders the rims meet in the middle instead of overlapping.
    const Vec2 rim = glm::min(Vec2(border), box.Size() / 2.F);
    const std::array cuts{box.min, box.min + rim, box.max - rim, box.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                 {entry.uv.At(Vec2{x, y} / 3.F), entry.uv.At(Vec2{x + 1, y + 1} / 3.F)}, Pack(color));
        }
    }
}

void Brush::Glyph(Font& font, uint32_t glyph, Vec2 pen, float size, float grow, Color color) {
    const float pixelsPerEm = size / pixel;
    const Atlas::Entry& entry = atlas.Glyph(font, glyph, pixelsPerEm);
    if (entry.empty) return;
    // The ramp is one pixel wide, and must have reached 0 where the field ends.
    const float slope = 2 * GlyphField::kSpread * pixelsPerEm;
    // Coverage is one half where the field's alpha is 0.5, and growth moves that line outwards:
    // 0.05 em at 40 pixels to the em is 2 pixels. Capping the bias at 0 keeps coverage at nothing
    // where alpha is 0, and so limits the growth to what the field can hold.
    const float bias = std::min(0.5F - slope / 2 + (grow + font.weight) * pixelsPerEm, 0.F);
    Quad({pen + entry.ems.min * size, pen + entry.ems.max * size}, entry.uv, Pack(color), {slope, bias});
}

void Brush::Texture(uint32_t texture, const Bounds2& box, Color color) {
    // Needs an earlier Begin, whose depth test it takes over. The next Begin goes back to the
    // atlas.
    UseBatch(texture, batches.back().depthTested);
    Quad(box, {{0, 0}, {1, 1}}, Pack(color));
}

void Brush::Shade(Mark from, const Bounds2& box, Color far, bool sideways) {
    // The lower bound avoids dividing by zero in a flat box.
    const Vec2 size = glm::max(box.Size(), 1e-3F);
    const Vec4 change = Vec4{far.r, far.g, far.b, far.a} - 1.F;
    for (Vertex& vertex : std::span(vertices).subspan(from.vertex)) {
        const float t = sideways ? (vertex.position.x - box.min.x) / size.x : (box.max.y - vertex.position.y) / size.y;
        // With a `far` red of 0.5, a vertex halfway down is multiplied by 0.75, so 200 becomes
        // 150. Between vertices the colour is interpolated.
        vertex.color = Rgba(glm::clamp(Vec4(vertex.color) * (1.F + change * Clamp01(t)), 0.F, 255.F));
    }
}

// Moves everything after the mark into `taken`, three vertices to a triangle, for AddClipped to
// put back. The batches are not adjusted, so the mark must not lie before the start of the current
// one.
void Brush::TakeTriangles(Mark from) {
    taken.clear();
    for (const uint32_t index : std::span(indices).subspan(from.index)) taken.push_back(vertices[index]);
    vertices.resize(from.vertex);
    indices.resize(from.index);
}

// Cuts each taken triangle by one plane after another and appends what lies inside them all.
// `taken` is left as it was, so a second call can add another region. Eight corners leave room for
// five planes.
void Brush::AddClipped(std::span<const HalfPlane> planes) {
    std::array<Vertex, 8> polygon{};  // each cut adds a corner at most
    std::array<Vertex, 8> cut{};
    for (size_t triangle = 0; triangle < taken.size(); triangle += 3) {
        std::copy_n(&taken[triangle], 3, polygon.begin());
        uint32_t count = 3;
        for (const HalfPlane& plane : planes) {
            uint32_t kept = 0;
            for (uint32_t i = 0, before = count - 1; i < count; before = i++) {
                const float from = glm::dot(Vec2(polygon[before].position) - plane.point, plane.normal);
                const float to = glm::dot(Vec2(polygon[i].position) - plane.point, plane.normal);
                // The edge crosses the line, so the signs differ and the divisor cannot be 0:
                // distances -1 and 3 put the new corner at 0.25 of the way.
                if ((from < 0) != (to < 0)) cut[kept++] = Between(polygon[before], polygon[i], from / (from - to));
                if (to >= 0) cut[kept++] = polygon[i];
            }
            std::copy_n(cut.begin(), kept, polygon.begin());
            // Once nothing is left the count is 0, and the remaining planes and the fan below do
            // nothing.
            count = kept;
        }
        const auto first = uint32_t(vertices.size());
        vertices.insert(vertices.end(), polygon.begin(), polygon.begin() + count);
        for (uint32_t i = 2; i < count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

void Brush::KeepSide(Mark from, Vec2 point, Vec2 normal) {
    TakeTriangles(from);
    AddClipped(std::array{HalfPlane{point, normal}});
}

void Brush::KeepSector(Mark from, Vec2 center, float turns) {
    TakeTriangles(from);
    const float side = turns < 0 ? -1 : 1;
    const float angle = 2 * kPi * std::abs(turns);
    const HalfPlane firstHalf{center, {side, 0}};
    // Points back into the sector from its end: a quarter turn gives (0, 1), the upper half, which
    // with the right half leaves the top right quarter.
    const HalfPlane beforeEnd{center, {-side * std::cos(angle), std::sin(angle)}};
    if (angle <= kPi) {
        AddClipped(std::array{firstHalf, beforeEnd});
        return;
    }
    // Two half planes meet in at most half a circle, so a larger sector is made of two pieces: the
    // whole first half, then the part of the other half before the end. This holds up to one full
    // turn.
    AddClipped(std::array{firstHalf});
    AddClipped(std::array{HalfPlane{center, {-side, 0}}, beforeEnd});
}

}  // namespace engine
