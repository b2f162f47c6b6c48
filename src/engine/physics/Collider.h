#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Shape.h"

namespace engine {

enum class LongAxis : uint8_t { X, Y, Z };
enum class SeenByRays : uint8_t { WhileSolid, Always, Never };

/// A shape that follows its object's position, rotation and scale; at scale 0 it touches nothing.
/// Its layer, which is its object's unless it has one of its own, decides through Physics' matrix what it blocks and
/// what its trigger notices.
/// With no RigidBody on its object it is scenery, which may still be moved by its transform.
///
/// Contacts reach the running components on the objects of both colliders, after the physics step. A trigger
/// needs no RigidBody on either side, and also notices other triggers. Switching a collider off ends its
/// contacts: whatever still runs hears OnTriggerExit at the next step.
class Collider : public Component {
public:
    ~Collider() override;

    SeenByRays seenByRays = SeenByRays::WhileSolid;
    /// False keeps the shape, and the offset of its centre, on the world's axes however its object is turned.
    bool turns = true;
    /// For a sphere or capsule trigger that flies by its transform: it notices all that it passed since the last
    /// step, nearest first.
    bool swept = false;

    int Layer() const { return ownLayer < 0 ? gameObject->layer : ownLayer; }
    /// A layer of its own in place of its object's, or -1 for its object's. It holds from now on, on or off.
    Collider& SetOwnLayer(int layer);
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    Vec3 Center() const { return center; }
    /// Starts the sweep here. Call it after placing a projectile; otherwise the sweep starts at the next step.
    void RestartSweep();

    Shape WorldShape() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    Collider(Shape::Kind shapeKind, Vec3 fullSize, Vec3 localCenter, LongAxis longAxis = LongAxis::Y)
        : size(fullSize), kind(shapeKind), axis(longAxis), center(localCenter) {}
    void Resize(Vec3 fullSize);

    /// Before scaling. For the round shapes: diameter, whole height, diameter.
    Vec3 size;

private:
    friend class CollisionWorld;
    friend class RigidBody;
    friend class CharacterController;

    Shape::Kind kind;
    LongAxis axis;
    bool trigger = false;
    int ownLayer = -1;
    bool dormant = false;  // a limb that is not in physics
    bool scenery = true;   // simulated bodies bump into it
    Vec3 center;
    int proxy = -1;  // its place in the CollisionWorld
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 fullSize, Vec3 localCenter = kZero) : Collider(Shape::Kind::Box, fullSize, localCenter) {}
    Vec3 Size() const { return size; }
    void SetSize(Vec3 fullSize) { Resize(fullSize); }
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 localCenter = kZero)
        : Collider(Shape::Kind::Capsule, {2 * radius, 0, 2 * radius}, localCenter) {}
    float Radius() const { return size.x / 2; }
};

class CapsuleCollider : public Collider {
public:
    /// The height includes both caps.
    CapsuleCollider(float radius, float height, Vec3 localCenter = kZero, LongAxis longAxis = LongAxis::Y)
        : Collider(Shape::Kind::Capsule, {2 * radius, height, 2 * radius}, localCenter, longAxis) {}
    float Radius() const { return size.x / 2; }
    float Height() const { return size.y; }
    /// The centre stays where it is.
    void SetHeight(float height) { Resize(WithY(size, height)); }
};

class CylinderCollider : public Collider {
public:
    CylinderCollider(float radius, float height, Vec3 localCenter = kZero, LongAxis longAxis = LongAxis::Y)
        : Collider(Shape::Kind::Cylinder, {2 * radius, height, 2 * radius}, localCenter, longAxis) {}
};

/// Which local axis passes through two corners of a hexagon.
enum class HexCorners : uint8_t { OnZ, OnX };

/// An upright six-sided slab.
class HexPrismCollider : public Collider {
public:
    HexPrismCollider(float cornerRadius, float height, Vec3 localCenter = kZero,
                     HexCorners cornerAxis = HexCorners::OnZ)
        : Collider(Shape::Kind::HexPrism, {2 * cornerRadius, height, 2 * cornerRadius}, localCenter,
                   cornerAxis == HexCorners::OnZ ? LongAxis::Z : LongAxis::X) {}
};

}  // namespace engine
