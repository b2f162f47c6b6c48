/*
 * Builds the Bullet counterpart of a Shape inside the variant. Each Build destroys the shape
 * before it, so a pointer from an earlier call must no longer be used.
 */
#include "engine/physics/BulletShape.h"

namespace engine {

btCollisionShape* BulletShape::Build(const Shape& shape) {
    constexpr float kSmallest = 0.01F;
    const Vec3 extents = glm::max(shape.extents, Vec3{kSmallest});
    switch (shape.kind) {
        case Shape::Kind::Box: return &storage.emplace<btBoxShape>(ToBullet(extents));
        case Shape::Kind::Cylinder: return &storage.emplace<btCylinderShape>(ToBullet(extents));
        case Shape::Kind::Capsule:
            // Tests the unclamped extent, since the clamped one is never 0. No straight part means
            // a sphere.
            if (shape.extents.y == 0) return &storage.emplace<btSphereShape>(extents.x);
            return &storage.emplace<btCapsuleShape>(extents.x, 2 * extents.y);
        case Shape::Kind::HexPrism: break;
    }
    // A hull grows by its margin. Only the height makes up for that: wider tiles leave no groove between them.
    auto& hull = storage.emplace<SlabHull>();
    hull.local = {.kind = shape.kind, .extents = extents};
    // With a margin of 0.04, a half height of 0.1 is built as 0.06 and grows back to 0.1.
    const Vec3 halfHeight = kUp * std::max(extents.y - hull.getMargin(), kSmallest);
    for (int i = 0; i < 6; ++i) {
        const Vec3 corner = Yaw(60.F * float(i)) * kForward * extents.x;
        hull.addPoint(ToBullet(corner + halfHeight), false);
        hull.addPoint(ToBullet(corner - halfHeight), false);
    }
    // The points were added with `false`, which puts off the bounding box until all twelve are in.
    hull.recalcLocalAabb();
    return &hull;
}

}  // namespace engine
