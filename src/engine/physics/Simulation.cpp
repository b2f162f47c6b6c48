/*
 * Runs each physics step in a fixed order and hands bodies and scenery on to Dynamics.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/BulletMemory.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Dynamics.h"

namespace engine {

Simulation::Simulation() {
    // Comes first, so that nothing Dynamics allocates precedes it.
    RecycleBulletMemory();
    dynamics = std::make_unique<Dynamics>();
}

// Defined here because the unique_ptr needs the whole of Dynamics, which the header only declares.
Simulation::~Simulation() = default;

void Simulation::Step() {
    auto& world = Use<CollisionWorld>();
    world.Refresh();
    dynamics->Step(contacts);
    // Trigger contacts join those of the bodies just moved, before any are delivered.
    contacts.FindTriggerContacts(world);
    contacts.Deliver(world);
}

void Simulation::ShowBodies() { dynamics->ShowBodies(); }

void Simulation::Add(RigidBody& body) { dynamics->Add(body); }

void Simulation::Remove(RigidBody& body) { dynamics->Remove(body); }

void Simulation::PlaceScenery(int slot, Collider& collider, const Shape& shape) {
    dynamics->PlaceScenery(slot, collider, shape);
}

void Simulation::RemoveScenery(int slot) { dynamics->RemoveScenery(slot); }

}  // namespace engine
