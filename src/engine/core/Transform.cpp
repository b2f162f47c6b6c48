/*
 * Local values are what is stored; world values are a cache derived from them. The setters write a
 * local value and call Invalidate, which marks this object and those below it stale, and the next
 * read through World() calls Refresh to rebuild the cache from the parent's. World-space setters
 * first convert into the parent's space and then use the local setters.
 */
#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition = position;
    localRotation = rotation;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vec3 direction) {
    if (!IsZero(direction)) SetRotation(LookRotation(direction));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Placement& placement = World();
    return placement.position + placement.rotation * (placement.scale * local);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const Placement& placement = World();
    // Undoes TransformPoint in reverse order: offset, rotation, then scale. Under a placement at x
    // = 10 with scale 2 and no rotation, x = 14 gives 2.
    Vec3 local = Inverse(placement.rotation) * (point - placement.position);
    // Scale 0 is legal: everything under it lies at the origin.
    for (int i = 0; i < 3; ++i) local[i] = std::abs(placement.scale[i]) > 1e-12F ? local[i] / placement.scale[i] : 0;
    return local;
}

void Transform::Refresh() const {
    // Counts refreshes, not setter calls: several moves between two readings raise it by one.
    const uint32_t moveCount = world.moveCount + 1;
    if (parent) {
        // This refreshes stale ancestors first, so an object that is up to date has no stale one
        // above it. Invalidate relies on that when it stops early.
        const Placement& above = parent->World();
        world = {above.position + above.rotation * (above.scale * localPosition), above.rotation * localRotation,
                 above.scale * localScale, moveCount};
    } else {
        world = {localPosition, localRotation, localScale, moveCount};
    }
    stale = false;
}

// Whatever lies under a stale object is stale too, so the walk can stop there.
void Transform::Invalidate() {
    if (stale) return;
    // Set before the watchers are told, so that a world value read in OnMoved is worked out
    // afresh.
    stale = true;
    for (Component* watcher : watchers) watcher->OnMoved();
    for (GameObject* child : children) child->Invalidate();
}

}  // namespace engine
