#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 low = kZero;
    Vec3 high = kZero;

    bool Overlaps(const Bounds& other) const {
        return low.x <= other.high.x && high.x >= other.low.x && low.z <= other.high.z && high.z >= other.low.z &&
               low.y <= other.high.y && high.y >= other.low.y;
    }
    Bounds Joined(const Bounds& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    static Bounds Around(Vec3 a, Vec3 b, float margin) { return {glm::min(a, b) - margin, glm::max(a, b) + margin}; }
};

/// A convex solid in world space. Capsules, cylinders and prisms run along their own y.
struct Shape {
    /// A sphere is a capsule with no half height.
    enum class Kind : uint8_t { Capsule, Box, Cylinder, HexPrism };
    struct Crossing {
        float distance;
        Vec3 normal;
    };

    Kind kind = Kind::Capsule;
    Vec3 center = kZero;
    Quat rotation = kNoRotation;
    /// A box's half size. Otherwise x is the radius (a prism's to a corner, which lies on z) and y half the axis.
    Vec3 extents = kZero;

    static Shape Capsule(Vec3 from, Vec3 to, float radius);

    Bounds GetBounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the segment, from 0 to 1, it comes nearest. The earliest such place when it passes through.
    float NearestAlong(Vec3 from, Vec3 to) const;
    bool Overlaps(const Shape& other) const;
    /// Where the ray, of unit direction, enters. Nothing for one that starts inside.
    std::optional<Crossing> Cast(const Ray& ray, float length) const;
    /// From the centre to the upper end of the axis.
    Vec3 HalfAxis() const { return rotation * Vec3{0, extents.y, 0}; }
};

}  // namespace engine
