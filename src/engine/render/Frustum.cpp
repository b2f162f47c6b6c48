/*
 * Takes the six planes out of a view-projection matrix, facing inwards, and tests swept spheres
 * against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (size_t axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[int(axis)];
        planes[2 * axis + 1] = rows[3] - rows[int(axis)];
    }
    // Unit normals turn the dot products into distances that can be compared with a radius.
    for (Vec4& plane : planes) plane /= Length(Vec3(plane));
}

bool Frustum::Touches(Vec3 from, Vec3 to, float radius) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The end further inside decides, so a sweep fails only if both ends are beyond the same
        // plane.
        return std::max(Dot(Vec3(plane), from), Dot(Vec3(plane), to)) + plane.w >= -radius;
    });
}

}  // namespace engine
