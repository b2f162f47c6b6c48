#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// The space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(Vec3 centre, float radius) const {
        for (const Vec4& plane : planes) {
            if (Dot(Vec3(plane), centre) + plane.w < -radius) return false;
        }
        return true;
    }
    /// The same for a sphere that is swept from one point to another.
    bool Touches(Vec3 from, Vec3 to, float radius) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
