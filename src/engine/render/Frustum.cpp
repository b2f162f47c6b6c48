#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (size_t axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[int(axis)];
        planes[2 * axis + 1] = rows[3] - rows[int(axis)];
    }
    for (Vec4& plane : planes) plane /= Length(Vec3(plane));
}

}  // namespace engine
