/*
 * Keeps running colliders in a 32 by 32 grid over x and z, so that a query looks only at those
 * near it. Update gives a collider a slot and marks it stale; Refresh later works out shape,
 * bounds and cells for the stale slots and hands blocking scenery to the simulation. Queries see
 * only what the last Refresh left behind. The simulation's scenery uses the same slot numbers, so
 * Remove withdraws the scenery before it frees the slot.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/Simulation.h"

namespace engine {
namespace {

constexpr size_t kCellRoom = 48;  // members that fit before a crowd makes a cell grow
constexpr float kSmallestSize = 1e-5F;
// The highest cell lies below the lowest, so a loop over this span runs no rounds.
constexpr glm::ivec4 kNoCells{0, 0, -1, -1};

bool HasSize(const Shape& shape) {
    if (shape.kind == Shape::Kind::Capsule) return shape.extents.x > kSmallestSize;
    return std::min({shape.extents.x, shape.extents.y, shape.extents.z}) > kSmallestSize;
}

}  // namespace

CollisionWorld::CollisionWorld() : cells(size_t{kCellsAcross} * kCellsAcross) {
    for (Cell& cell : cells) cell.members.reserve(kCellRoom);
    RunAt(Stage::Physics, [] { Use<Simulation>().Step(); });
    RunAt(Stage::Navigation, [] { Use<Simulation>().ShowBodies(); });
}

void CollisionWorld::Update(Collider& collider) {
    if (!collider.Running() || collider.dormant) return Remove(collider);
    // Cells and scenery are filed by layer, so a collider that has changed its layer is filed afresh.
    if (collider.proxy >= 0 && proxies[collider.proxy].layer != collider.Layer()) Remove(collider);
    if (collider.proxy < 0) {
        if (freeSlots.empty()) {
            freeSlots.push_back(int(proxies.size()));
            proxies.emplace_back();
        }
        collider.proxy = freeSlots.back();
        freeSlots.pop_back();
        proxies[collider.proxy] = {.collider = &collider, .serial = ++serials, .layer = collider.Layer()};
    } else {
        // The trigger flag may have changed since the last call, so the slot is dropped and then
        // listed again at most once.
        std::erase(triggers, collider.proxy);
    }
    if (collider.trigger) triggers.push_back(collider.proxy);
    MarkMoved(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    if (collider.proxy < 0) return;
    Use<Simulation>().RemoveScenery(collider.proxy);
    // This needs the cell range still held by the proxy, so it comes before the reset below.
    Place(collider.proxy, kNoCells);
    if (collider.trigger) std::erase(triggers, collider.proxy);
    proxies[collider.proxy] = {};
    freeSlots.push_back(std::exchange(collider.proxy, -1));
}

void CollisionWorld::MarkMoved(const Collider& collider) {
    if (collider.proxy >= 0 && !std::exchange(proxies[collider.proxy].stale, true))
        staleSlots.push_back(collider.proxy);
}

void CollisionWorld::Refresh() {
    for (const int slot : staleSlots) {
        Proxy& proxy = proxies[slot];
        // A slot that was freed, or freed and reused, can still be listed here, even twice. The
        // flag lets it through once at most, and never while it has no collider.
        if (!std::exchange(proxy.stale, false)) continue;
        proxy.shape = proxy.collider->WorldShape();
        proxy.bounds = proxy.shape.GetBounds();
        // One infinite or undefined coordinate is enough to make the dot product not finite.
        const bool real = HasSize(proxy.shape) && std::isfinite(Dot(proxy.bounds.low, proxy.bounds.high));
        proxy.layerBit = real ? MaskOf(proxy.layer) : 0;
        if (real) extent = extent.Joined(proxy.bounds);
        Place(slot, real ? CellsOf(proxy.bounds) : kNoCells);

        if (!proxy.collider->scenery || !blocking[proxy.layer]) continue;
        if (real && !proxy.collider->trigger) {
            Use<Simulation>().PlaceScenery(slot, *proxy.collider, proxy.shape);
        } else {
            Use<Simulation>().RemoveScenery(slot);
        }
    }
    staleSlots.clear();
}

glm::ivec4 CollisionWorld::CellsOf(const Bounds& bounds) {
    // The grid is centred on the origin: -10 gives -10 / 4 + 16 = 13.5, so cell 13, while 1000
    // gives 266 and is held to cell 31.
    const auto cell = [](float coordinate) {
        // In this order a coordinate that is not a number lands in cell 0.
        return int(std::min(std::max(0.F, coordinate / kCellSize + kCellsAcross / 2.F), kCellsAcross - 1.F));
    };
    return {cell(bounds.low.x), cell(bounds.low.z), cell(bounds.high.x), cell(bounds.high.z)};
}

void CollisionWorld::Place(int slot, glm::ivec4 range) {
    Proxy& proxy = proxies[slot];
    // An equal range also means an equal layer bit: the layer is fixed while the slot is in use,
    // and losing or gaining size changes the range.
    if (proxy.cells == range) return;
    const auto forEachCell = [this](glm::ivec4 span, auto work) {
        for (int z = span.y; z <= span.w; ++z) {
            for (int x = span.x; x <= span.z; ++x) work(cells[z * kCellsAcross + x]);
        }
    };
    forEachCell(proxy.cells, [slot](Cell& cell) {
        std::erase_if(cell.members, [slot](const Member& member) { return member.slot == slot; });
        // Another member may share the layer that leaves, so the mask is rebuilt from those that
        // remain.
        cell.layers = 0;
        for (const Member& member : cell.members) cell.layers |= member.layerBit;
    });
    proxy.cells = range;
    forEachCell(range, [&](Cell& cell) {
        cell.members.push_back({proxy.layerBit, slot});
        cell.layers |= proxy.layerBit;
    });
}

}  // namespace engine
