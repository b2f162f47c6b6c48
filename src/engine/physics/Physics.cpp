/*
 * Answers ray and sphere queries from the collider grid and sets which layers block or trigger
 * each other. A query refreshes the world, takes candidates from the grid and then tests their
 * exact shapes. The grid's visiting order depends on where things lie, so lists are sorted, and
 * equal distances are settled by serial to make results repeatable.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

void Allow(std::array<LayerMask, 32>& matrix, int layer, LayerMask others) {
    // Both directions are set: layer 2 with others holding layer 5 also gives layer 5 the bit of
    // layer 2. Bits are only added, so a later call cannot take a pairing back.
    matrix[layer] |= others;
    for (int other = 0; other < int(matrix.size()); ++other) {
        if (others & MaskOf(other)) matrix[other] |= MaskOf(layer);
    }
}

bool Visible(const Collider& collider) {
    return collider.seenByRays == SeenByRays::WhileSolid ? !collider.IsTrigger()
                                                         : collider.seenByRays == SeenByRays::Always;
}

/// How far the ray runs before it has left the bounds behind.
float ReachWithin(const Bounds& bounds, const Ray& ray, float length) {
    for (int axis = 0; axis < 3; ++axis) {
        const float rate = ray.direction[axis];
        if (rate == 0) continue;
        const float wall = rate > 0 ? bounds.high[axis] + 1 : bounds.low[axis] - 1;
        // From 0 with a rate of 0.5 towards a bound at 10 the wall is at 11, so the ray runs 22 at
        // most. This gives even an endless ray a finite box. A ray that starts outside and leads
        // away comes out negative and is cut to 0 below.
        length = std::min(length, (wall - ray.origin[axis]) / rate);
    }
    return std::max(length, 0.F);
}

/// With `nearestOnly`, nothing further than a hit so far is visited.
template <class Visitor>
void ForEachHit(Ray ray, float length, LayerMask layers, bool nearestOnly, Visitor visit) {
    if (IsZero(ray.direction)) return;
    ray.direction = Normalized(ray.direction);
    auto& world = Use<CollisionWorld>();
    world.Refresh();
    length = ReachWithin(world.Extent(), ray, length);
    const Bounds bounds = Bounds::Around(ray.origin, ray.origin + ray.direction * length, 0);
    world.ForEachNear(bounds, layers, [&](const CollisionWorld::Proxy& proxy) {
        // Most of what lies in a slanted ray's box is nowhere near the ray.
        const Vec3 half = proxy.bounds.high - proxy.shape.center;
        const Vec3 aside = Cross(proxy.shape.center - ray.origin, ray.direction);
        // Seen from above, this compares the centre's distance to the side of the ray with how far
        // the box reaches that way. For a vertical ray both sides are 0, so nothing is skipped
        // here.
        if (std::abs(aside.y) > half.x * std::abs(ray.direction.z) + half.z * std::abs(ray.direction.x)) return;
        // The box's nearest point along the ray already lies beyond the length.
        if (Dot(proxy.shape.center - ray.origin, ray.direction) - Dot(half, glm::abs(ray.direction)) > length) return;
        const auto crossing = proxy.shape.Cast(ray, length);
        if (!crossing || !Visible(*proxy.collider)) return;
        // Later candidates are cut off at this hit. One at the same distance still passes the
        // check above, and Raycast then picks by serial.
        if (nearestOnly) length = crossing->distance;
        visit(RayHit{proxy.collider, ray.origin + ray.direction * crossing->distance, crossing->normal,
                     crossing->distance});
    });
}

// The collider must still have its proxy, as those just found by a query do.
uint32_t SerialOf(const Collider* collider) { return Use<CollisionWorld>().ProxyOf(*collider)->serial; }

bool Nearer(const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : SerialOf(a.collider) < SerialOf(b.collider);
}

}  // namespace

void Physics::SetBlocking(int layer, LayerMask others) { Allow(Use<CollisionWorld>().blocking, layer, others); }

void Physics::SetTriggering(int layer, LayerMask others) { Allow(Use<CollisionWorld>().triggering, layer, others); }

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    std::optional<RayHit> nearest;
    ForEachHit(ray, length, layers, true, [&](const RayHit& hit) {
        if (!nearest || Nearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RayHit>& hits, float length, LayerMask layers) {
    hits.clear();
    ForEachHit(ray, length, layers, false, [&](const RayHit& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(), Nearer);
}

void Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, LayerMask layers) {
    found.clear();
    auto& world = Use<CollisionWorld>();
    world.Refresh();
    world.ForEachNear(Bounds::Around(center, center, radius), layers, [&](const CollisionWorld::Proxy& proxy) {
        // The grid offers all that meets the sphere's box; this drops what lies only in its
        // corners. Touching the surface counts.
        if (Distance(center, proxy.shape.ClosestPoint(center)) <= radius) found.push_back(proxy.collider);
    });
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return SerialOf(a) < SerialOf(b); });
}

}  // namespace engine
