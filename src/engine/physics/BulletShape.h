#pragma once

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "engine/physics/Shape.h"

// Between the engine's types and Bullet's. Only engine/physics includes this.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform PlacementOf(const Shape& shape) {
    return btTransform(ToBullet(shape.rotation), ToBullet(shape.center));
}

/// A hexagonal prism: the only hull there is.
class SlabHull : public btConvexHullShape {
public:
    Shape local;
};

/// Holds any of Bullet's shapes in place, so that a change of size allocates nothing.
class BulletShape {
public:
    btCollisionShape* Build(const Shape& shape);

private:
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape, btCylinderShape, SlabHull> storage;
};

}  // namespace engine
