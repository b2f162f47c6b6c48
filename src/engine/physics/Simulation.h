#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Contacts.h"

namespace engine {

class Dynamics;
class RigidBody;

/// Runs the physics step: the simulated bodies, then the triggers, then the contact callbacks.
class Simulation : public System {
public:
    Simulation();
    ~Simulation() override;

    void Step();
    /// Moves the simulated bodies' objects to where they are at this frame's time.
    void ShowBodies();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void PlaceScenery(int slot, Collider& collider, const Shape& shape);
    void RemoveScenery(int slot);

private:
    std::unique_ptr<Dynamics> dynamics;
    Contacts contacts;
};

}  // namespace engine
