/*
 * Gathers the pairs that touch during a step and turns the difference from the step before into
 * messages. FindTriggerContacts and AddCollision fill `current`, so both must run before Deliver,
 * which sorts it, drops duplicates, notifies both sides and keeps the list as `previous`. Handlers
 * may switch colliders off in the middle of this, so Tell checks both sides again before each
 * message.
 */
#include "engine/physics/Contacts.h"

#include <tuple>

#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

void Notify(const Collider& listener, Collider& other, void (Component::*message)(Collider&)) {
    // By index: a handler may add components.
    const auto& components = listener.gameObject->Components();
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (components[i]->Running()) (components[i].get()->*message)(other);
    }
}

}  // namespace

void Contacts::FindTriggerContacts(CollisionWorld& world) {
    world.Refresh();
    for (const int slot : world.Triggers()) {
        CollisionWorld::Proxy& trigger = world.At(slot);
        const LayerMask layers = world.triggering[trigger.layer];
        if (!layers || !trigger.layerBit) continue;

        const Vec3 to = trigger.shape.center;
        // Only a trigger that was already sweeping at its last look has a start to sweep from;
        // otherwise the path is a single point.
        const Vec3 from = trigger.sweeping ? trigger.sweepStart : to;
        trigger.sweeping = trigger.collider->swept;
        trigger.sweepStart = to;
        const float radius = trigger.shape.extents.x;
        const bool moved = from != to;
        const Bounds bounds = moved ? trigger.bounds.Joined(Bounds::Around(from, to, radius)) : trigger.bounds;

        world.ForEachNear(bounds, layers, [&](const CollisionWorld::Proxy& other) {
            if (other.collider->gameObject == trigger.collider->gameObject) return;
            // The shape is tested where it stands now, and the path behind it as a capsule, so a
            // fast trigger cannot jump over a thin collider.
            if (!trigger.shape.Overlaps(other.shape) &&
                !(moved && Shape::Capsule(from, to, radius).Overlaps(other.shape))) {
                return;
            }
            Add({trigger.collider, trigger.serial}, {other.collider, other.serial},
                moved ? other.shape.NearestAlong(from, to) : 0, false);
        });
    }
}

void Contacts::AddCollision(CollisionWorld& world, Collider& a, Collider& b) {
    const auto* first = world.ProxyOf(a);
    const auto* second = world.ProxyOf(b);
    // Without a proxy there is no serial to make a key from, so a collider that is off is left
    // out.
    if (first && second) Add({&a, first->serial}, {&b, second->serial}, 0, true);
}

void Contacts::Add(Side first, Side second, float along, bool solid) {
    // The lower serial goes into the upper half, so 7 with 3 and 3 with 7 give the same key.
    const auto [low, high] = std::minmax(first.serial, second.serial);
    current.push_back({uint64_t{low} << 32 | high, first, second, along, solid});
}

void Contacts::Deliver(CollisionWorld& world) {
    // Two triggers find each other twice.
    std::sort(current.begin(), current.end(), [](const Pair& a, const Pair& b) {
        return std::tie(a.key, a.first.serial) < std::tie(b.key, b.first.serial);
    });
    // Of two pairs with one key the first stays, which is the one whose `first` side has the lower
    // serial.
    current.erase(
        std::unique(current.begin(), current.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
        current.end());
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::binary_search(pairs.begin(), pairs.end(), pair,
                                  [](const Pair& a, const Pair& b) { return a.key < b.key; });
    };

    for (const Pair& pair : previous) {
        // Solid pairs get no exit message. Exits go straight to Notify, because Tell would drop
        // them for a collider that has been switched off.
        if (pair.solid || holds(current, pair) || !pair.first.collider || !pair.second.collider) continue;
        Notify(*pair.first.collider, *pair.second.collider, &Component::OnTriggerExit);
        Notify(*pair.second.collider, *pair.first.collider, &Component::OnTriggerExit);
    }

    pending.clear();
    for (Pair pair : current) {
        pair.begins = !holds(previous, pair);
        // A solid pair that goes on is silent, but a trigger pair is told at each step. A new
        // trigger pair gets enter and then stay.
        if (pair.begins || !pair.solid) pending.push_back(pair);
    }
    // Each trigger hears of what it met in the order along its path. Sorting a separate list
    // leaves `current` in key order.
    std::sort(pending.begin(), pending.end(), [](const Pair& a, const Pair& b) {
        return std::tie(a.first.serial, a.along, a.key) < std::tie(b.first.serial, b.along, b.key);
    });
    for (const Pair& pair : pending) {
        if (pair.begins) Tell(world, pair, pair.solid ? &Component::OnCollisionEnter : &Component::OnTriggerEnter);
        if (!pair.solid) Tell(world, pair, &Component::OnTriggerStay);
    }

    // The next step searches this list by halves, so it must still be sorted by key.
    previous.swap(current);
    current.clear();
}

void Contacts::Tell(CollisionWorld& world, const Pair& pair, void (Component::*message)(Collider&)) {
    const auto stillOn = [&world](const Side& side) {
        const auto* proxy = side.collider ? world.ProxyOf(*side.collider) : nullptr;
        return proxy && proxy->serial == side.serial;
    };
    if (!stillOn(pair.first) || !stillOn(pair.second)) return;
    Notify(*pair.first.collider, *pair.second.collider, message);
    // The handlers just called may have switched the second side off.
    if (stillOn(pair.second)) Notify(*pair.second.collider, *pair.first.collider, message);
}

}  // namespace engine
