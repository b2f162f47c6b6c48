/*
 * Moves an upright capsule without simulating it as a body. SimpleMove walks level in short
 * strides, each pushed clear of what it overlaps, then casts rays down to land or fall. Only the
 * part above stepHeight is pushed; anything lower is left for the rays to find as floor. The
 * CollisionWorld is refreshed before it is queried, so that the queries see current shapes.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

constexpr int kPasses = 4;        // enough to settle in a corner
constexpr float kSkin = 1e-3F;    // overlap that is left alone
constexpr float kFooting = 0.5F;  // share of the radius that still finds ground beside an edge

}  // namespace

void CharacterController::SimpleMove(Vec3 walkVelocity) {
    const float seconds = Time::Delta();
    if (!Running() || seconds <= 0) return;
    Use<CollisionWorld>().Refresh();

    // Strides shorter than the radius cannot carry it through a thin wall.
    const Vec3 start = Position();
    const Vec3 move = Flat(walkVelocity) * seconds;
    // With radius 0.4, a move of 0.5 gives 1 + int(2.5) = 3 strides of 0.17, each under half the
    // radius.
    const int strides = 1 + int(Length(move) / (Radius() / 2));
    Vec3 feet = start;
    for (int i = 0; i < strides; ++i) feet = PushedClear(feet + move / float(strides));
    feet.y = HeightAfterFall(feet, seconds);

    // Taken from the distance covered, so walls shorten it and a fall or a step shows in its
    // height.
    velocity = (feet - start) / seconds;
    if (feet != start) gameObject->SetPosition(feet);
}

template <class Hold>
void CharacterController::ForEachHold(const Vec3& feet, Hold hold) const {
    auto& world = Use<CollisionWorld>();
    Bounds bounds = Bounds::Around(feet, feet + kUp * Height(), Radius());
    // Starts at the knee rather than the feet, so that low obstacles do not hold the body back.
    bounds.low.y = feet.y + stepHeight;
    bounds.high.y = feet.y + Height();
    world.ForEachNear(bounds, world.blocking[Layer()], [&](const CollisionWorld::Proxy& proxy) {
        if (proxy.collider == this || proxy.collider->IsTrigger()) return;
        const Vec3 knee = feet + kUp * stepHeight;
        const Vec3 crown = feet + kUp * Height();
        const Vec3 spine = Lerp(knee, crown, proxy.shape.NearestAlong(knee, crown));
        const Vec3 away = spine - proxy.shape.ClosestPoint(spine);
        if (Length(away) < Radius() - kSkin) hold(proxy.shape, spine, away);
    });
}

bool CharacterController::CanWalkStraightTo(Vec3 feet) const {
    Use<CollisionWorld>().Refresh();
    const Vec3 start = Position();
    // The same strides as a walk, so that no wall fits between two of them.
    const int strides = 1 + int(Length(Flat(feet - start)) / (Radius() / 2));
    // Begins one stride out, so whatever holds the body where it stands does not count. The last
    // stride tests the goal itself. Nothing here checks for floor.
    for (int i = 1; i <= strides; ++i) {
        bool held = false;
        ForEachHold(Lerp(start, feet, float(i) / float(strides)), [&held](const Shape&, Vec3, Vec3) { held = true; });
        if (held) return false;
    }
    return true;
}

Vec3 CharacterController::PushedClear(Vec3 feet) const {
    for (int pass = 0; pass < kPasses; ++pass) {
        const Vec3 before = feet;
        // `feet` is passed by reference, so each push counts for the next shape. With a copy, two
        // overlapping walls would both push the full distance.
        ForEachHold(feet, [&](const Shape& shape, Vec3 spine, Vec3 away) {
            const float gap = Length(away);
            // Put down inside something, it works its way out from the middle.
            Vec3 outwards = Normalized(Flat(gap > kSkin ? away : spine - shape.center));
            // Exactly at the centre no direction is left, so it picks one. A shape straight above
            // or below, with a real gap, gives no level push.
            if (IsZero(outwards) && gap <= kSkin) outwards = -kForward;
            feet += outwards * (Radius() - gap);
        });
        // A pass that pushed nothing leaves `feet` exactly equal, and further passes would change
        // nothing.
        if (feet == before) break;
    }
    return feet;
}

float CharacterController::HeightAfterFall(Vec3 feet, float seconds) {
    fallSpeed += kGravity * seconds;
    const float drop = fallSpeed * seconds;
    const LayerMask floors = Use<CollisionWorld>().blocking[Layer()];
    // The ray starts stepHeight above the feet. On the ground it also looks at least stepHeight
    // below them, so walking down a step of 0.15 keeps contact; in the air it looks only as far as
    // this frame's drop.
    const float reach = stepHeight + (grounded ? std::max(drop, stepHeight) : drop);
    // The middle comes first and the first hit wins, so the side rays matter only when the middle
    // hangs over an edge.
    for (const Vec3& side : {kZero, kRight, -kRight, kForward, -kForward}) {
        const Vec3 knee = feet + kUp * stepHeight + side * (Radius() * kFooting);
        if (const auto floor = Physics::Raycast({knee, -kUp}, reach, floors)) {
            grounded = true;
            fallSpeed = 0;
            // Keeping the old height within the skin lets a standing character compare equal in
            // SimpleMove, which then sets no position.
            return std::abs(floor->point.y - feet.y) < kSkin ? feet.y : floor->point.y;
        }
    }
    grounded = false;
    return feet.y - drop;
}

}  // namespace engine
