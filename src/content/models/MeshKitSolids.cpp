/*
 * Builds the basic solids out of triangles and returns each as a Part for further shaping. Most
 * shapes reduce to Loft, which joins a stack of rings with equal corner counts: boxes give it
 * rectangles or octagons, Lathe gives it circles from a profile, and Tube gives it circles along a
 * path. Blob instead refines an icosahedron, and Prism adds its own caps so that outlines may have
 * notches. Rings must share one direction of turning and climb from bottom to top, or the faces
 * look inwards.
 */
#include "content/models/MeshKit.h"

namespace game::content {
namespace {

using Face = std::array<Vec3, 3>;

/// Corner `index` of a level ring, going from +z towards +x.
Vec3 RingCorner(int index, int sides, float radius, float y) {
    // Gives exactly one point for a closed tip. The sine of a rounded pi is not quite zero, so the
    // top ring of a Sphere would otherwise stay slightly open.
    if (radius < 1e-5F) return {0, y, 0};
    const float angle = 2 * kPi * float(index) / float(sides);
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

void AddRectangle(std::vector<Vec3>& corners, Vec2 half, Vec3 centre) {
    // The corners turn the same way as those of RingCorner, from +z towards +x, as Loft needs for
    // outward faces.
    for (const Vec2& sign : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        corners.push_back(centre + Vec3{sign.x * half.x, 0, sign.y * half.y});
    }
}

/// Positive when a, b, c run clockwise, seen from above with the second coordinate as z.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The fan adds up to twice the signed area. Triangles across a notch count negative and cancel
    // out, so the sign holds for concave outlines too.
    for (size_t i = 1; i + 1 < outline.size(); ++i) area += Turn(outline[0], outline[i], outline[i + 1]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts a clockwise outline into triangles, one ear at a time.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    const auto cornerAt = [&](size_t i) {
        const size_t count = outline.size();
        return std::array{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
    };
    const auto isEar = [&](const std::array<Vec2, 3>& t) {
        // An ear is a convex corner whose triangle holds no other outline point, not even on its
        // edge. Points are compared by value, so a duplicate of one of the three corners does not
        // block it.
        return Turn(t[0], t[1], t[2]) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
                   return p != t[0] && p != t[1] && p != t[2] && Turn(t[0], t[1], p) >= 0 && Turn(t[1], t[2], p) >= 0 &&
                          Turn(t[2], t[0], p) >= 0;
               });
    };
    while (outline.size() >= 3) {
        // If no corner passes, the search stops at the last one and cuts it anyway. The outline
        // thus shrinks on each pass and the loop ends, even for an outline that crosses itself.
        size_t ear = 0;
        while (ear + 1 < outline.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        outline.erase(outline.begin() + std::ptrdiff_t(ear));
    }
    return triangles;
}

std::vector<Face> UnitIcosahedron() {
    // Ten points zigzag around the middle, 36 degrees apart. They lie on the unit sphere, as
    // 0.8944² + 0.4472² = 1.
    const auto belt = [](int i) { return RingCorner(i % 10, 10, 0.8944F, i % 2 == 0 ? 0.4472F : -0.4472F); };
    std::vector<Face> faces;
    // Each pass adds one face at the top, two in the belt and one at the bottom, so five passes
    // give 20. The modulo in belt closes the circle.
    for (int i = 0; i < 10; i += 2) {
        faces.push_back({kUp, belt(i), belt(i + 2)});
        faces.push_back({belt(i), belt(i + 1), belt(i + 2)});
        faces.push_back({belt(i + 1), belt(i + 3), belt(i + 2)});
        faces.push_back({-kUp, belt(i + 3), belt(i + 1)});
    }
    return faces;
}

std::vector<Face> Subdivide(const std::vector<Face>& faces) {
    std::vector<Face> finer;
    for (const auto& [a, b, c] : faces) {
        // Midpoints are pushed out to the unit sphere, so the corners passed in must lie on it.
        // Neighbouring faces get the same midpoint for their common edge, and the surface stays
        // closed. Each round multiplies the faces by four: 20, 80, 320.
        const Vec3 ab = Normalized(a + b);
        const Vec3 bc = Normalized(b + c);
        const Vec3 ca = Normalized(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

}  // namespace

// Corners holds whole rings of `sides` points, one after another; sides must be above 0, or the
// ring loop cannot advance. Less than one ring gives an empty part.
MeshKit::Part MeshKit::Loft(const std::vector<Vec3>& corners, int sides, Color color, bool closeEnds) {
    const size_t first = vertices.size();
    const auto count = size_t(sides);
    if (corners.size() < count) return Since(first);
    const size_t last = corners.size() - count;
    for (size_t ring = 0; ring < last; ring += count) {
        for (size_t i = 0; i < count; ++i) {
            const size_t here = ring + i;
            // The modulo joins the last corner of the ring back to its first.
            const size_t next = ring + (i + 1) % count;
            Quad(corners[here], corners[next], corners[next + count], corners[here + count], color);
        }
    }
    // The ends are fans from the first corner, which suits convex rings only. The first end runs
    // in reverse order so that it looks away from the second.
    for (size_t i = 1; closeEnds && i + 1 < count; ++i) {
        Triangle(corners[0], corners[i + 1], corners[i], color);
        Triangle(corners[last], corners[last + i], corners[last + i + 1], color);
    }
    return Since(first);
}

MeshKit::Part MeshKit::Box(Vec3 size, Color color) { return TaperedBox(size, {1, 1}, color); }

// Centred on the origin, with topShift moving the upper rectangle in x and z. A topScale of 0 on
// one axis closes the top to a ridge.
MeshKit::Part MeshKit::TaperedBox(Vec3 size, Vec2 topScale, Color color, Vec2 topShift) {
    const Vec2 half{size.x / 2, size.z / 2};
    std::vector<Vec3> corners;
    AddRectangle(corners, half, {0, -size.y / 2, 0});
    AddRectangle(corners, half * topScale, {topShift.x, size.y / 2, topShift.y});
    return Loft(corners, 4, color);
}

MeshKit::Part MeshKit::BevelBox(Vec3 size, float bevel, Color color) {
    const Vec3 half = size * 0.5F;
    // A bevel wider than half the box stops at zero instead of turning the corners inside out. For
    // size 1 and bevel 0.2, half is 0.5 and inner is 0.3, so the rings lie at -0.5, -0.3, 0.3 and
    // 0.5.
    const Vec3 inner = glm::max(half - bevel, kZero);
    std::vector<Vec3> corners;
    // Octagons, of which the lowest and the highest close up to rectangles.
    const auto addRing = [&](Vec3 out, float y) {
        corners.insert(corners.end(), {{-inner.x, y, out.z},
                                       {inner.x, y, out.z},
                                       {out.x, y, inner.z},
                                       {out.x, y, -inner.z},
                                       {inner.x, y, -out.z},
                                       {-inner.x, y, -out.z},
                                       {-out.x, y, -inner.z},
                                       {-out.x, y, inner.z}});
    };
    addRing(inner, -half.y);
    addRing(half, -inner.y);
    addRing(half, inner.y);
    addRing(inner, half.y);
    return Loft(corners, 8, color);
}

// The box is centred, so it is raised by half its height to stand on y = 0.
MeshKit::Part MeshKit::Wedge(Vec3 size, Color color) { return TaperedBox(size, {0, 1}, color).At(0, size.y / 2, 0); }

// A profile point is a radius and a height. List the points from bottom to top, or the faces look
// inwards.
MeshKit::Part MeshKit::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    std::vector<Vec3> corners;
    for (const Vec2& point : profile) {
        for (int i = 0; i < sides; ++i) corners.push_back(RingCorner(i, sides, point.x, point.y));
    }
    return Loft(corners, sides, color);
}

MeshKit::Part MeshKit::Cylinder(float radius, float height, Color color, int sides) {
    return Cylinder(radius, radius, height, color, sides);
}

MeshKit::Part MeshKit::Cylinder(float bottomRadius, float topRadius, float height, Color color, int sides) {
    // Stands on y = 0, unlike Box, which is centred.
    return Lathe({{bottomRadius, 0}, {topRadius, height}}, color, sides);
}

MeshKit::Part MeshKit::Cone(float radius, float height, Color color, int sides) {
    return Cylinder(radius, 0, height, color, sides);
}

MeshKit::Part MeshKit::Sphere(float radius, Color color, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from the bottom pole to the top one. Two rings give the radii 0, radius and 0.
        const float angle = kPi * float(ring) / float(rings);
        profile.emplace_back(std::sin(angle) * radius, -std::cos(angle) * radius);
    }
    return Lathe(profile, color, sides);
}

MeshKit::Part MeshKit::Blob(Vec3 radii, Color color, float roughness, int detail) {
    std::vector<Face> faces = UnitIcosahedron();
    for (int i = 0; i < detail; ++i) faces = Subdivide(faces);
    const size_t first = vertices.size();
    for (const auto& [a, b, c] : faces) Triangle(a, b, c, color);
    // Jitter comes before Scale, so roughness is a share of the radii: 0.1 on a radius of 2 moves
    // corners by up to 0.2.
    return Since(first).Jitter(roughness).Scale(radii);
}

MeshKit::Part MeshKit::Rock(Vec3 radii, Color color, int detail) {
    return Blob(kOne, color, detail == 0 ? 0.2F : 0.11F, detail)
        .Rotate(Vec3{Random(-25, 25), Random(0, 360), 0})
        .Deform([](Vec3 corner) { return WithY(corner, std::clamp(corner.y, -0.6F, 0.88F)); })
        .Scale(radii)
        .Mottle();
}

MeshKit::Part MeshKit::Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    std::vector<Vec3> corners;
    // One ring more than tubeSides repeats the first and closes the tube, which is why Loft gets
    // no ends to close.
    for (int ring = 0; ring <= tubeSides; ++ring) {
        const Vec3 tube = RingCorner(ring % tubeSides, tubeSides, tubeRadius, 0);
        for (int i = 0; i < sides; ++i) corners.push_back(RingCorner(i, sides, radius + tube.z, tube.x));
    }
    return Loft(corners, sides, color, false);
}

MeshKit::Part MeshKit::Prism(const std::vector<Vec2>& outline, float height, Color color) {
    const std::vector<Vec2> ordered = Clockwise(outline);
    const auto at = [](Vec2 point, float y) { return Vec3{point.x, y, point.y}; };
    std::vector<Vec3> corners;
    for (const float y : {0.F, height}) {
        for (const Vec2& point : ordered) corners.push_back(at(point, y));
    }
    const size_t first = vertices.size();
    // Only the walls come from Loft; its fans would cover the notches of a concave outline, so the
    // caps are cut by Triangulate.
    if (ordered.size() >= 3) Loft(corners, int(ordered.size()), color, false);
    for (const auto& [a, b, c] : Triangulate(ordered)) {
        Triangle(at(a, height), at(b, height), at(c, height), color);
        Triangle(at(a, 0), at(c, 0), at(b, 0), color);
    }
    return Since(first);
}

MeshKit::Part MeshKit::Extrude(const std::vector<Vec2>& outline, float depth, Color color) {
    // Stands the prism up: the outline's second coordinate becomes y, and the height 0 to depth
    // becomes z from depth / 2 to -depth / 2. This is a pure rotation and shift, so the faces
    // still look outwards.
    return Prism(outline, depth, color).Deform([depth](Vec3 p) { return Vec3{p.x, p.z, depth / 2 - p.y}; });
}

MeshKit::Part MeshKit::Disc(float radius, Color color, int sides) {
    const size_t first = vertices.size();
    const auto corner = [&](int i) { return RingCorner(i, sides, radius, 0); };
    // A single layer that looks up; fewer than three sides give no triangles.
    for (int i = 1; i + 1 < sides; ++i) Triangle(corner(0), corner(i), corner(i + 1), color);
    return Since(first);
}

MeshKit::Part MeshKit::Plane(Vec2 size, Color color) {
    std::vector<Vec3> corners;
    AddRectangle(corners, size * 0.5F, kZero);
    return Quad(corners[0], corners[1], corners[2], corners[3], color);
}

MeshKit::Part MeshKit::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    return Tube({from, to}, fromRadius, toRadius, color, sides);
}

MeshKit::Part MeshKit::Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
    const Vec3 along = Direction(from, to);
    // The box has its length along z, which LookRotation turns to the beam's direction. Within
    // about 8 degrees of vertical, kUp would be nearly parallel to that direction, so kForward
    // takes its place.
    return Box({section, Distance(from, to)}, color)
        .Rotate(LookRotation(along, std::abs(along.y) > 0.99F ? kForward : kUp))
        .At((from + to) * 0.5F);
}

MeshKit::Part MeshKit::Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, Color color, int sides) {
    std::vector<Vec3> corners;
    Quat turn = kNoRotation;
    // A path of fewer than two points has no direction and would divide by zero below; it leaves
    // the corners empty, and Loft returns an empty part.
    for (size_t i = 0; path.size() > 1 && i < path.size(); ++i) {
        // An inner ring faces from the previous point to the next, which splits the bend between
        // both segments. The ends use their only segment.
        const Vec3 along = Direction(path[i == 0 ? 0 : i - 1], path[std::min(i + 1, path.size() - 1)]);
        turn = FromToRotation(turn * kUp, along) * turn;  // the least turn, so that the bar does not twist
        // The radius follows the point's index, not the distance along the path: the second of
        // five points is a quarter of the way, however far apart they are.
        const float radius = Lerp(fromRadius, toRadius, float(i) / float(path.size() - 1));
        for (int side = 0; side < sides; ++side) corners.push_back(path[i] + turn * RingCorner(side, sides, radius, 0));
    }
    return Loft(corners, sides, color);
}

}  // namespace game::content
