#pragma once

#include <memory>
#include <vector>

#include "engine/physics/BulletShape.h"
#include "engine/physics/Physics.h"

namespace engine {

class Contacts;
class RigidBody;

/// The Bullet world. It holds only the bodies that are simulated now, and the scenery they can bump into.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// The body enters Bullet at the next step, from wherever its object is by then.
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void PlaceScenery(int slot, Collider& collider, const Shape& shape);
    void RemoveScenery(int slot);

    void Step(Contacts& contacts);
    void ShowBodies();

private:
    struct Scenery {
        Collider* collider = nullptr;  // null for a free slot
        Shape placement;
        bool inWorld = false;
        BulletShape shape;
        btCollisionObject object;
    };

    void EnterScenery();
    void Enter(RigidBody& body);
    void Leave(RigidBody& body);
    void Join(RigidBody& body);
    void FollowTransform(RigidBody& body);
    static void ApplySettings(RigidBody& body);
    static void ReadBack(RigidBody& body);
    void ReportCollisions(Contacts& contacts);

    std::vector<RigidBody*> bodies;  // parents before their children
    std::vector<std::unique_ptr<Scenery>> scenery;
    std::vector<int> waitingScenery;
    LayerMask bodyLayers = 0;  // of every body there has been

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
