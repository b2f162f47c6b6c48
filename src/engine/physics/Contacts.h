#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class CollisionWorld;

/// Finds what touches what in a step, compares it with the step before and tells the components.
class Contacts {
public:
    void FindTriggerContacts(CollisionWorld& world);
    void AddCollision(CollisionWorld& world, Collider& a, Collider& b);
    void Deliver(CollisionWorld& world);

private:
    struct Side {
        Ref<Collider> collider;
        uint32_t serial = 0;  // a collider that is switched off and on again is a new one
    };
    struct Pair {
        uint64_t key = 0;
        Side first;  // the trigger, if there is one
        Side second;
        float along = 0;  // where on the trigger's sweep they met
        bool solid = false;
        bool begins = false;
    };

    void Add(Side first, Side second, float along, bool solid);
    static void Tell(CollisionWorld& world, const Pair& pair, void (Component::*message)(Collider&));

    std::vector<Pair> current;
    std::vector<Pair> previous;
    std::vector<Pair> pending;
};

}  // namespace engine
