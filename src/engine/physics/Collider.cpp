/*
 * Keeps a collider's entry in the CollisionWorld in step with its object. `proxy` is negative
 * while there is no entry; changes made then wait for OnEnable. Trigger and layer changes update
 * the entry at once, while moves and resizes only mark it. WorldShape turns the local size, centre
 * and axis into a shape in world space.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() {
    if (proxy >= 0) Use<CollisionWorld>().Remove(*this);
}

Collider& Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value && proxy >= 0) Use<CollisionWorld>().Update(*this);
    return *this;
}

Collider& Collider::SetOwnLayer(int layer) {
    if (std::exchange(ownLayer, layer) != layer && proxy >= 0) Use<CollisionWorld>().Update(*this);
    return *this;
}

void Collider::Resize(Vec3 fullSize) {
    size = fullSize;
    OnMoved();
}

void Collider::RestartSweep() {
    if (proxy < 0) return;
    CollisionWorld::Proxy& entry = *Use<CollisionWorld>().ProxyOf(*this);
    entry.sweeping = true;
    entry.sweepStart = gameObject->TransformPoint(center);
}

Shape Collider::WorldShape() const {
    constexpr float kHalfRoot = 0.70710678F;
    // Quarter turns with w first; the cosine and sine of 45 degrees are both kHalfRoot.
    constexpr Quat kYOntoX{kHalfRoot, 0, 0, -kHalfRoot};
    constexpr Quat kYOntoZ{kHalfRoot, kHalfRoot, 0, 0};
    constexpr Quat kZOntoX{kHalfRoot, 0, kHalfRoot, 0};

    Shape shape{kind, gameObject->TransformPoint(center), gameObject->Rotation()};
    Vec3 scale = glm::abs(gameObject->WorldScale());
    if (!turns) shape = {kind, gameObject->Position() + center * scale, kNoRotation};
    if (kind == Shape::Kind::Box) {
        shape.extents = size * scale / 2.F;
        return shape;
    }
    // A prism stays upright: its axis says where the corners point, not which way it is long, so
    // the scale is not swapped.
    if (kind == Shape::Kind::HexPrism) {
        if (axis == LongAxis::X) shape.rotation *= kZOntoX;
    } else if (axis != LongAxis::Y) {
        shape.rotation *= axis == LongAxis::X ? kYOntoX : kYOntoZ;
        // Lying along X, its length must follow the object's x scale and its thickness the y
        // scale.
        std::swap(scale.y, axis == LongAxis::X ? scale.x : scale.z);
    }
    // Round shapes stay round under uneven scale by taking the larger factor.
    const float radius = size.x / 2 * std::max(scale.x, scale.z);
    const float caps = kind == Shape::Kind::Capsule ? radius : 0;
    // A capsule's extent is half its straight part: radius 0.4 and height 1.8 give 0.9 - 0.4 =
    // 0.5. A sphere, with height 0, would go negative and is held at 0.
    shape.extents = {radius, std::max(0.F, size.y / 2 * scale.y - caps), radius};
    return shape;
}

void Collider::OnCreate() {
    gameObject->ReportMovesTo(*this);
    // The body must already be on the object, as this looks for it only once.
    if (const auto* body = gameObject->Get<RigidBody>()) {
        scenery = false;
        dormant = body->limb && body->IsKinematic();
    }
}

void Collider::OnEnable() { Use<CollisionWorld>().Update(*this); }

void Collider::OnDisable() { Use<CollisionWorld>().Remove(*this); }

void Collider::OnMoved() {
    if (proxy >= 0) Use<CollisionWorld>().MarkMoved(*this);
}

}  // namespace engine
