/*
 * Works out contacts between capsules and slabs from the slab's closest points to the capsule's
 * two ends. Once registered, Maker builds a SlabContact for a pair that the dispatcher brings
 * together, in either order. That object holds one manifold from the dispatcher for its whole life
 * and adds both ends to it on each processCollision.
 */
#include "engine/physics/SlabContact.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/BulletShape.h"

namespace engine {
namespace {

class SlabContact : public btCollisionAlgorithm {
public:
    SlabContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                const btCollisionObject* b)
        : btCollisionAlgorithm(info), manifold(m_dispatcher->getNewManifold(a, b)) {}
    ~SlabContact() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& /*info*/, btManifoldResult* result) override {
        const bool slabFirst = a->getCollisionShape()->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE;
        if (slabFirst) std::swap(a, b);
        const auto& capsule = *static_cast<const btCapsuleShape*>(a->getCollisionShape());
        // The cast is unchecked, so every convex hull that meets a capsule through this dispatcher
        // must be a SlabHull.
        const Shape& slab = static_cast<const SlabHull*>(b->getCollisionShape())->local;
        const btTransform& slabPlace = b->getWorldTransform();
        const btVector3 halfAxis = a->getWorldTransform().getBasis().getColumn(1) * capsule.getHalfHeight();

        result->setPersistentManifold(manifold);
        for (const float side : {-1.F, 1.F}) {
            const Vec3 end = FromBullet(slabPlace.invXform(a->getWorldTransform().getOrigin() + halfAxis * side));
            Vec3 surface = slab.ClosestPoint(end);
            Vec3 outwards = Normalized(end - surface);
            // An end inside is its own closest point, which leaves no direction to push in. With
            // radius 0.5 and an end 0.3 below the top, the gap becomes -0.8.
            if (IsZero(outwards)) {  // what has sunk in comes out on top
                surface.y = slab.extents.y;
                outwards = kUp;
            }
            // Negative when they overlap: an end 0.4 above the top with radius 0.5 gives -0.1.
            const float gap = Dot(end - surface, outwards) - capsule.getRadius();
            const btVector3 normal = slabPlace.getBasis() * ToBullet(outwards);
            const btVector3 onSlab = slabPlace * ToBullet(surface);
            // Bullet wants the point on the second body and the normal pointing from it to the
            // first. The result still has the order from before the swap, so with the slab first
            // the normal is turned round and the point moved on to the capsule.
            result->addContactPoint(slabFirst ? -normal : normal, slabFirst ? onSlab + normal * gap : onSlab, gap);
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject* /*a*/, btCollisionObject* /*b*/, const btDispatcherInfo& /*info*/,
                                   btManifoldResult* /*result*/) override {
        return 1;  // fast bodies are swept by the world itself
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold); }

private:
    btPersistentManifold* manifold;
};

struct Maker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        // Bullet calls the destructor and gives the memory back to the dispatcher itself, so it
        // has to come from there.
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SlabContact));
        return new (memory) SlabContact(info, a->getCollisionObject(), b->getCollisionObject());
    }
};

}  // namespace

void RegisterSlabContact(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only the pointer, so the maker must outlive it. It has no state, and
    // several dispatchers can share it.
    static Maker maker;
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &maker);
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &maker);
}

}  // namespace engine
