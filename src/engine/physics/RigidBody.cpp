/*
 * Keeps a body's place in the simulation in step with its component. Enabling, disabling and a
 * change of the kinematic flag all lead to Refresh, which first brings the object's colliders into
 * line and then adds or removes the body. The setters only record motion and mark it as pushed.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/SimulatedBody.h"
#include "engine/physics/Simulation.h"

namespace engine {

RigidBody::RigidBody(float bodyMass, bool startKinematic) : mass(bodyMass), kinematic(startKinematic) {}

RigidBody::~RigidBody() {
    if (simulated && simulated->listed) Use<Simulation>().Remove(*this);
}

void RigidBody::SetKinematic(bool value) {
    // Setting the value it already has does nothing, so a repeated call does not stop a moving
    // body.
    if (std::exchange(kinematic, value) != value) Refresh(Running());
}

void RigidBody::SetVelocity(Vec3 value) {
    if (kinematic) return;
    velocity = value;
    pushed = true;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (kinematic) return;
    angularVelocity = value;
    pushed = true;
}

void RigidBody::AddForce(Vec3 push) {
    if (kinematic) return;
    force += push;
    pushed = true;
}

void RigidBody::OnEnable() { Refresh(true); }

void RigidBody::OnDisable() { Refresh(false); }

void RigidBody::Refresh(bool present) {
    auto& world = Use<CollisionWorld>();
    for (const auto& component : gameObject->Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider) continue;
        if (std::exchange(collider->scenery, false) && collider->proxy >= 0) {
            Use<Simulation>().RemoveScenery(collider->proxy);
        }
        collider->dormant = limb && kinematic;
        if (present) world.Update(*collider);
    }
    if (present && !kinematic) return Use<Simulation>().Add(*this);
    Use<Simulation>().Remove(*this);
    // Only removal clears the motion. Adding keeps whatever was set beforehand.
    velocity = angularVelocity = force = kZero;
}

}  // namespace engine
