#pragma once

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

/// Every collider that is switched on, sorted into a flat grid. Shapes are brought up to date only when they have
/// moved and something asks, so scenery costs nothing from frame to frame.
class CollisionWorld : public System {
public:
    struct Proxy {
        Bounds bounds;
        LayerMask layerBit = 0;  // 0 while it has no size
        uint32_t lastVisit = 0;
        Shape shape;
        Collider* collider = nullptr;  // null for a free slot
        uint32_t serial = 0;           // counts enablings: the stable order of all results
        int layer = 0;
        glm::ivec4 cells{0, 0, -1, -1};  // lowest x and z, highest x and z
        bool stale = false;
        bool sweeping = false;
        Vec3 sweepStart = kZero;
    };

    CollisionWorld();

    /// Adds, removes or re-reads the collider, its layer too, as its state now asks.
    void Update(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(const Collider& collider);
    void Refresh();
    /// Null for a collider that is off.
    Proxy* ProxyOf(const Collider& collider) { return collider.proxy < 0 ? nullptr : &proxies[collider.proxy]; }
    /// The slots of the triggers, in no particular order.
    const std::vector<int>& Triggers() const { return triggers; }
    Proxy& At(int slot) { return proxies[slot]; }
    /// Holds everything there has been.
    const Bounds& Extent() const { return extent; }

    /// Visits once each proxy on those layers whose bounds meet these. Refresh first; the visitor must only read.
    template <class Visitor>
    void ForEachNear(const Bounds& bounds, LayerMask layers, Visitor visit) {
        ++visits;
        const glm::ivec4 range = CellsOf(bounds);
        for (int z = range.y; z <= range.w; ++z) {
            for (int x = range.x; x <= range.z; ++x) {
                const Cell& cell = cells[z * kCellsAcross + x];
                if (!(cell.layers & layers)) continue;
                for (const Member& member : cell.members) {
                    if (!(member.layerBit & layers)) continue;
                    Proxy& proxy = proxies[member.slot];
                    if (proxy.lastVisit == visits || !proxy.bounds.Overlaps(bounds)) continue;
                    proxy.lastVisit = visits;
                    visit(proxy);
                }
            }
        }
    }

    std::array<LayerMask, 32> blocking{};
    std::array<LayerMask, 32> triggering{};

private:
    // The outermost cells reach to infinity.
    static constexpr int kCellsAcross = 32;
    static constexpr float kCellSize = 4;

    struct Member {
        LayerMask layerBit;
        int slot;
    };
    struct Cell {
        LayerMask layers = 0;
        std::vector<Member> members;
    };

    static glm::ivec4 CellsOf(const Bounds& bounds);
    void Place(int slot, glm::ivec4 range);

    std::vector<Proxy> proxies;
    std::vector<int> freeSlots;
    std::vector<int> staleSlots;
    std::vector<int> triggers;
    std::vector<Cell> cells;
    Bounds extent;
    uint32_t serials = 0;
    uint32_t visits = 0;
};

}  // namespace engine
