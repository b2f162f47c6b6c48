/*
 * Answers geometric questions about convex solids: bounds, closest points, overlaps and ray
 * entries. Closest points and ray casts are worked out in the solid's own space, where it sits
 * upright at the origin, and the result is turned back into world space. Overlaps builds on the
 * closest points, while Cast narrows a Stretch of the ray bound by bound until its entry is known.
 * Nothing here keeps state between calls.
 */
#include "engine/physics/Shape.h"

#include <array>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-8F;
constexpr float kTouching = 1e-3F;  // distance under which two solids meet
constexpr float kHexInradius = 0.8660254F;
constexpr std::array kHexNormals{Vec3{1, 0, 0}, Vec3{0.5F, 0, kHexInradius}, Vec3{-0.5F, 0, kHexInradius}};
constexpr int kBisections = 12;
constexpr int kProjections = 24;

float AlongSegment(Vec3 from, Vec3 span, Vec3 point) {
    const float lengthSquared = Dot(span, span);
    return lengthSquared < kTiny ? 0 : Clamp01(Dot(point - from, span) / lengthSquared);
}

// Finds the nearest place on A to B's endless line, carries it over to B, then projects back on to
// A, so that each clamp is followed by a correction on the other segment. Parallel segments, and
// those without length, have no single answer to start from and begin at A's start.
float SegmentDistance(Vec3 fromA, Vec3 spanA, Vec3 fromB, Vec3 spanB) {
    const Vec3 gap = fromA - fromB;
    const float across = Dot(spanA, spanB);
    const float skew = Dot(spanA, spanA) * Dot(spanB, spanB) - across * across;
    const float guess =
        skew > kTiny ? Clamp01((across * Dot(spanB, gap) - Dot(spanA, gap) * Dot(spanB, spanB)) / skew) : 0;
    const Vec3 onB = fromB + spanB * AlongSegment(fromB, spanB, fromA + spanA * guess);
    return Distance(fromA + spanA * AlongSegment(fromA, spanA, onB), onB);
}

// Works in the xz plane. The side whose normal the point reaches furthest along is the one it can
// lie outside of. With radius 2 the sides are 1.732 away and reach 1 to either side of their
// middle, so (3, 0, 1.5) is held to (1.732, 0, 1), a corner.
Vec3 ClosestInHexagon(Vec3 point, float radius) {
    Vec3 normal = kZero;
    float reach = 0;
    for (const Vec3& side : kHexNormals) {
        const float along = Dot(point, side);
        if (std::abs(along) <= reach) continue;
        reach = std::abs(along);
        normal = along < 0 ? -side : side;
    }
    if (reach <= radius * kHexInradius) return point;
    const Vec3 edge{-normal.z, 0, normal.x};
    return normal * (radius * kHexInradius) + edge * std::clamp(Dot(point, edge), -radius / 2, radius / 2);
}

/// The stretch of a ray that lies inside every bound it has been clipped to.
struct Stretch {
    Ray ray;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal = kUp;

    // A stretch that ends before 0 lies wholly behind the origin, so it counts as empty too.
    // Setting leave to -1 is therefore how the clips report a miss.
    bool Empty() const { return enter > leave || leave < 0; }

    // Moves enter up and leave down, and keeps the normal of the latest entry, since a ray is
    // inside only once it has passed every bound. From a height of 3 straight down on to a half
    // width of 1, it enters at 2 with the normal up and leaves at 4.
    void ClipToSlab(Vec3 axis, float halfWidth) {
        const float offset = Dot(ray.origin, axis);
        const float rate = Dot(ray.direction, axis);
        // A ray along the slab never crosses its faces, so it is either within them all the way or
        // misses. This also avoids a division by almost zero.
        if (std::abs(rate) < kTiny) {
            if (std::abs(offset) > halfWidth) leave = -1;
            return;
        }
        const float side = rate > 0 ? -1 : 1;
        const float first = (side * halfWidth - offset) / rate;
        if (first > enter) {
            enter = first;
            normal = axis * side;
        }
        leave = std::min(leave, (-side * halfWidth - offset) / rate);
    }

    /// A ball, or with `keep` = (1, 0, 1) an endless upright tube.
    void ClipToRound(Vec3 center, float radius, Vec3 keep = kOne) {
        const Vec3 offset = (ray.origin - center) * keep;
        const Vec3 rate = ray.direction * keep;
        const float a = Dot(rate, rate);
        const float b = Dot(offset, rate);
        const float c = Dot(offset, offset) - radius * radius;
        // Either the ray does not move across the round, as when it runs along a tube, or its line
        // passes by. Only a start outside, with c above 0, makes that a miss; otherwise the
        // earlier bounds stand.
        if (a < kTiny || b * b < a * c) {
            if (c > 0) leave = -1;
            return;
        }
        const float root = std::sqrt(b * b - a * c);
        // The smaller root is the entry. From x = -3 towards a ball of radius 1 at the origin, a
        // is 1, b is -3 and c is 8, so it enters at 2 and leaves at 4.
        const float first = (-b - root) / a;
        if (first > enter) {
            enter = first;
            normal = (offset + rate * first) / radius;
        }
        leave = std::min(leave, (-b + root) / a);
    }
};

Stretch InsideCylinder(const Ray& ray, Vec3 extents) {
    Stretch stretch{ray};
    stretch.ClipToRound(kZero, extents.x, {1, 0, 1});
    stretch.ClipToSlab(kUp, extents.y);
    return stretch;
}

Stretch Inside(const Shape& shape, const Ray& ray) {
    const Vec3 extents = shape.extents;
    Stretch stretch{ray};
    switch (shape.kind) {
        case Shape::Kind::Cylinder: return InsideCylinder(ray, extents);
        case Shape::Kind::Box:
            for (const Vec3& axis : {kRight, kUp, kForward}) stretch.ClipToSlab(axis, Dot(extents, axis));
            break;
        case Shape::Kind::HexPrism:
            // A hair wider, so that no ray slips down the seam between two tiles.
            for (const Vec3& side : kHexNormals) stretch.ClipToSlab(side, extents.x * kHexInradius + kTouching);
            stretch.ClipToSlab(kUp, extents.y);
            break;
        case Shape::Kind::Capsule:
            stretch.ClipToRound(kZero, extents.x, {1, 0, 1});
            // The caps lie within the endless tube, so a ray that misses the tube misses them as
            // well.
            if (stretch.Empty()) break;
            stretch.ClipToSlab(kUp, extents.y);
            if (!stretch.Empty() && stretch.normal.y == 0) break;  // through the side, so no cap comes first
            // The ray came through a flat end of the cylinder, or missed the cylinder altogether.
            // A cap bulges out beyond its flat end, so the earliest entry of the three is the
            // capsule's.
            for (const float end : {extents.y, -extents.y}) {
                Stretch cap{ray};
                cap.ClipToRound(kUp * end, extents.x);
                if (!cap.Empty() && (stretch.Empty() || cap.enter < stretch.enter)) stretch = cap;
            }
            break;
    }
    return stretch;
}

}  // namespace

// Both points are centres of the round ends. From (0, 0, 0) to (0, 4, 0) with radius 1, the half
// height is 2 and the whole solid is 6 long. Equal points give a sphere, which has no direction to
// turn towards.
Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
    const Vec3 span = to - from;
    return {Kind::Capsule,
            from + span / 2.F,
            IsZero(span) ? kNoRotation : FromToRotation(kUp, span),
            {radius, Length(span) / 2, radius}};
}

Bounds Shape::GetBounds() const {
    Vec3 reach = glm::abs(HalfAxis());
    if (kind == Kind::Capsule) {
        reach += extents.x;
    } else if (kind == Kind::Box) {
        reach += glm::abs(rotation * Vec3{extents.x, 0, 0}) + glm::abs(rotation * Vec3{0, 0, extents.z});
    } else {
        const Vec3 axis = rotation * kUp;
        // A disc reaches along a world axis by its radius times the sine of the angle between that
        // axis and its own. Rounding can push a squared component past 1, and without the max the
        // root would be NaN. A prism is bounded by the cylinder through its corners.
        reach += glm::sqrt(glm::max(kOne - axis * axis, kZero)) * extents.x + kTouching;
    }
    return {center - reach, center + reach};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 local = Inverse(rotation) * (point - center);
    const float height = std::clamp(local.y, -extents.y, extents.y);
    Vec3 closest = local;
    switch (kind) {
        // The nearest place on the axis, plus at most a radius towards the point. With radius 1
        // and half height 2, (3, 6, 0) gives (0.6, 2.8, 0).
        case Kind::Capsule: closest = kUp * height + ClampLength(local - kUp * height, extents.x); break;
        case Kind::Box: closest = glm::clamp(local, -extents, extents); break;
        case Kind::Cylinder: closest = WithY(ClampLength(Flat(local), extents.x), height); break;
        case Kind::HexPrism: closest = WithY(ClosestInHexagon(Flat(local), extents.x), height); break;
    }
    // Only the correction is rotated back, which spares a point inside the rounding of a full
    // round trip.
    return point + rotation * (closest - local);
}

float Shape::NearestAlong(Vec3 from, Vec3 to) const {
    // The distance to a convex solid falls and then rises along a line.
    const Vec3 span = to - from;
    float low = 0;
    float high = 1;
    // Halves the range 12 times, down to 1/4096 of the segment. A point inside has no distance
    // left to close and so counts as no longer approaching, which draws the search to the first
    // entry. For a nearest place at 0.3, the tries 0.5, 0.25 and 0.375 leave 0.25 to 0.375.
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        const Vec3 point = from + span * middle;
        const bool approaching = Dot(ClosestPoint(point) - point, span) > 1e-6F;
        (approaching ? low : high) = middle;
    }
    return high;
}

bool Shape::Overlaps(const Shape& other) const {
    if (kind == Kind::Capsule) {
        const Vec3 half = HalfAxis();
        if (other.kind == Kind::Capsule) {
            const Vec3 otherHalf = other.HalfAxis();
            return SegmentDistance(center - half, half * 2.F, other.center - otherHalf, otherHalf * 2.F) <=
                   extents.x + other.extents.x;
        }
        // Maps 0 to 1 along the segment on to -1 to 1 along the half axis: 0.75 becomes the centre
        // plus half of it. A sphere has no axis to search.
        const Vec3 nearest =
            extents.y == 0 ? center : center + half * (2 * other.NearestAlong(center - half, center + half) - 1);
        return Distance(nearest, other.ClosestPoint(nearest)) <= extents.x;
    }
    if (other.kind == Kind::Capsule) return other.Overlaps(*this);

    // Hopping to the closest point of each in turn ends on a shared point, if there is one.
    Vec3 point = center;
    for (int i = 0; i < kProjections; ++i) {
        const Vec3 onOther = other.ClosestPoint(point);
        point = ClosestPoint(onOther);
        // Solids that stay apart settle at their gap and use up every round before the answer is
        // no.
        if (Distance(point, onOther) < kTouching) return true;
    }
    return false;
}

std::optional<Shape::Crossing> Shape::Cast(const Ray& ray, float length) const {
    const Quat toLocal = Inverse(rotation);
    const Stretch stretch = Inside(*this, {toLocal * (ray.origin - center), toLocal * ray.direction});
    // An entry below 0 means that the ray starts inside. The rotation keeps the direction's
    // length, so the distance holds in world space as well.
    if (stretch.Empty() || stretch.enter < 0 || stretch.enter > length) return std::nullopt;
    return Crossing{stretch.enter, rotation * stretch.normal};
}

}  // namespace engine
