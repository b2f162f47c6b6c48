#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;

/// The placement half of a GameObject. World values are worked out when they are asked for.
class Transform : public Object {
public:
    GameObject* Parent() const { return parent; }
    const std::vector<GameObject*>& Children() const { return children; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(kOne * scale); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down the hierarchy; shear is ignored.
    Vec3 WorldScale() const { return World().scale; }
    Mat4 WorldMatrix() const { return Compose(World().position, world.rotation, world.scale); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// A zero direction leaves the rotation alone.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void RotateLocal(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Differs from its last value whenever this object or one above it has moved since.
    uint32_t MoveCount() const { return World().moveCount; }
    /// The component's OnMoved is called at the first move after each reading of a world value.
    void ReportMovesTo(Component& watcher) { watchers.push_back(&watcher); }

private:
    friend class GameObject;

    struct Placement {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        uint32_t moveCount = 0;
    };

    Transform() = default;
    const Placement& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();

    mutable bool stale = true;
    mutable Placement world;
    GameObject* parent = nullptr;
    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    std::vector<GameObject*> children;  // owned
    std::vector<Component*> watchers;
};

}  // namespace engine
