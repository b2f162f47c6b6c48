/*
 * Runs the rigid bodies in Bullet and shows them smoothly between steps. Step lets new bodies in,
 * takes up moves made from outside, applies settings, advances Bullet once, then reads poses and
 * velocities back and reports what touches. ShowBodies blends the last two poses into each object
 * and notes its move count, by which FollowTransform tells an outside move from its own. Bodies
 * are handled parents first, which both joining limbs and showing them rely on.
 */
#include "engine/physics/Dynamics.h"

#include "engine/core/Time.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SimulatedBody.h"
#include "engine/physics/SlabContact.h"

namespace engine {
namespace {

using Pose = SimulatedBody::Pose;

constexpr int kSolverIterations = 6;
constexpr int kContactRoom = 1024;
constexpr float kSceneryFriction = 1;  // Bullet multiplies the two sides' values
constexpr float kSweptMove = 0.2F;     // a continuous body is swept when a step takes it further
constexpr float kSleepSpeed = 0.25F;
constexpr float kSleepSpin = 1;
constexpr float kLimbInertia = 4;  // thin limbs that turn too easily make a chain of joints jitter
constexpr float kTouching = 0.02F;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kContactRoom;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kContactRoom;
    return sizes;
}

Pose PoseOf(const GameObject& object) { return {object.Position(), object.Rotation()}; }

bool Same(const Pose& a, const Pose& b) {
    // A rotation and its negative are the same turn, hence the absolute value. The limit lets
    // about half a degree pass as equal.
    return Distance(a.position, b.position) < 1e-3F && std::abs(glm::dot(a.rotation, b.rotation)) > 0.99999F;
}

/// Bullet's damping is the share lost in a whole second.
float Damping(float drag) { return 1 - std::exp(-drag); }

// A single shared bit locks all three axes together.
btVector3 Freedom(Constraints constraints, Constraints frozen) {
    return ToBullet(uint8_t(constraints) & uint8_t(frozen) ? kZero : kOne);
}

// Components are tried in order and the first solid collider wins, so a body has one shape however
// many colliders its object carries. Null means that there is none, which ShapeOf and Enter both
// handle.
Collider* SolidColliderOf(const GameObject& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && !collider->IsTrigger()) return collider;
    }
    return nullptr;
}

/// A body without a collider is a ball that touches nothing.
Shape ShapeOf(const RigidBody& body, const Collider* collider) {
    return collider ? collider->WorldShape() : Shape::Capsule(body.Position(), body.Position(), 0.5F);
}

void TakePose(SimulatedBody& simulated, const GameObject& object, const Shape& shape) {
    const Quat toBody = Inverse(shape.rotation);
    // Bullet places a body by the centre of its shape, so the object's pose is kept as seen from
    // there. With no turn and a centre 1 above the object's origin the offset is -1 in y; when
    // ReadBack later finds the centre at height 5, it puts the object at 4.
    simulated.objectFromBody = {toBody * (object.Position() - shape.center), toBody * object.Rotation()};
    // All the poses jump together, so ShowBodies does not blend across the jump.
    simulated.before = simulated.after = simulated.shown = PoseOf(object);
    simulated.shownMoveCount = object.MoveCount();
    simulated.settled = false;
    simulated.body->setCenterOfMassTransform(PlacementOf(shape));
    simulated.body->activate(true);
}

}  // namespace

Dynamics::Dynamics() : configuration(PoolSizes()) {
    RegisterSlabContact(dispatcher);
    world.setGravity(ToBullet(kUp * -kGravity));
    // Bullet then refreshes the boxes of active objects only, so sleeping scenery costs nothing
    // here.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = kSolverIterations;
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    if (!body.simulated) body.simulated = std::make_unique<SimulatedBody>();
    SimulatedBody& simulated = *body.simulated;
    // Adding a body twice is harmless: the second call finds it listed and leaves.
    if (std::exchange(simulated.listed, true)) return;
    simulated.depth = 0;
    // The object itself counts too, so a root has depth 1 and its child 2.
    for (const GameObject* above = body.gameObject; above; above = above->Parent()) ++simulated.depth;
    const auto deeper = [](int depth, const RigidBody* other) { return depth < other->simulated->depth; };
    // The body goes behind those of equal depth, so parents stay ahead of their children and
    // equals keep the order in which they were added.
    bodies.insert(std::upper_bound(bodies.begin(), bodies.end(), simulated.depth, deeper), &body);
}

void Dynamics::Remove(RigidBody& body) {
    if (!body.simulated || !std::exchange(body.simulated->listed, false)) return;
    std::erase(bodies, &body);
    Leave(body);
}

void Dynamics::PlaceScenery(int slot, Collider& collider, const Shape& shape) {
    if (slot >= int(scenery.size())) scenery.resize(slot + 1);
    // Bullet keeps the address of the piece's object, so each piece has its own allocation and
    // stays put when the vector grows.
    if (!scenery[slot]) scenery[slot] = std::make_unique<Scenery>();
    Scenery& piece = *scenery[slot];
    // A piece in Bullet is taken out and waits again, and a free one starts to wait. One that is
    // waiting already only gets its new data, so no slot is listed twice.
    if (piece.inWorld || !piece.collider) {
        RemoveScenery(slot);
        waitingScenery.push_back(slot);
    }
    piece.collider = &collider;
    piece.placement = shape;
}

void Dynamics::RemoveScenery(int slot) {
    if (slot >= int(scenery.size()) || !scenery[slot] || !scenery[slot]->collider) return;
    Scenery& piece = *scenery[slot];
    piece.collider = nullptr;
    // A piece with a collider is either in Bullet or on the waiting list, never both, so one of
    // these branches always undoes its placing.
    if (std::exchange(piece.inWorld, false)) {
        world.removeCollisionObject(&piece.object);
    } else {
        std::erase(waitingScenery, slot);
    }
}

// Scenery waits outside Bullet until there is a body that it could block. What only walkers meet never enters.
void Dynamics::EnterScenery() {
    const auto& blocking = Use<CollisionWorld>().blocking;
    std::erase_if(waitingScenery, [&](int slot) {
        Scenery& piece = *scenery[slot];
        const int layer = piece.collider->Layer();
        if (!(blocking[layer] & bodyLayers)) return false;
        piece.object.setCollisionShape(piece.shape.Build(piece.placement));
        piece.object.setWorldTransform(PlacementOf(piece.placement));
        piece.object.setFriction(kSceneryFriction);
        // Bullet multiplies this with the body's value, so a factor of 1 leaves the body's own
        // bounciness in charge.
        piece.object.setRestitution(1);
        // An active object would have its box worked out again at each step.
        piece.object.setActivationState(ISLAND_SLEEPING);
        piece.object.setUserPointer(piece.collider);
        // The mask names only layers that bodies have had so far. When a body brings a new layer,
        // Enter sends the scenery through here again for a wider mask.
        world.addCollisionObject(&piece.object, int(MaskOf(layer)), int(blocking[layer] & bodyLayers));
        piece.inWorld = true;
        return true;
    });
}

void Dynamics::Enter(RigidBody& body) {
    SimulatedBody& simulated = *body.simulated;
    // The collider and the joint are looked up on the first entry only; a body that returns after
    // Remove keeps them.
    if (!simulated.body) {
        simulated.collider = SolidColliderOf(*body.gameObject);
        simulated.ragdollJoint = body.gameObject->Get<RagdollJoint>();
    }
    const Shape shape = ShapeOf(body, simulated.collider);
    btCollisionShape* built = simulated.shape.Build(shape);
    btVector3 inertia;
    built->calculateLocalInertia(body.mass, inertia);
    // Each entry builds a new Bullet body in the same storage, so the old one must have left the
    // world first, as Leave sees to. There is no motion state because TakePose and ReadBack carry
    // the poses.
    btRigidBody& rigid = simulated.body.emplace(body.mass, nullptr, built, inertia * (body.limb ? kLimbInertia : 1));
    rigid.setUserPointer(simulated.collider);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    // Bullet would otherwise give the body the world's gravity on adding it; ApplySettings sets it
    // for each body instead.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated.extents = shape.extents;
    TakePose(simulated, *body.gameObject, shape);

    const int layer = body.gameObject->layer;
    // With an empty mask a body without a collider meets nothing, so it never appears in a contact
    // with a null user pointer.
    const LayerMask blockers = simulated.collider ? Use<CollisionWorld>().blocking[layer] : 0;
    world.addRigidBody(&rigid, int(MaskOf(layer)), int(blockers));
    simulated.inWorld = true;
    body.pushed = true;
    Join(body);

    // The first body on a layer makes scenery in Bullet out of date, since its mask lacks that
    // layer. It goes back to waiting, and Step lets it in again before Bullet moves.
    if (bodyLayers & MaskOf(layer)) return;
    bodyLayers |= MaskOf(layer);
    for (int slot = 0; slot < int(scenery.size()); ++slot) {
        Scenery* piece = scenery[slot].get();
        if (piece && piece->inWorld) PlaceScenery(slot, *piece->collider, piece->placement);
    }
}

void Dynamics::Leave(RigidBody& body) {
    SimulatedBody& simulated = *body.simulated;
    if (!std::exchange(simulated.inWorld, false)) return;
    // The list holds the joints to limbs below as well as the body's own. Each removal shortens
    // it, so taking the first until none is left clears them all before the body goes.
    btRigidBody& rigid = *simulated.body;
    while (rigid.getNumConstraintRefs() > 0) world.removeConstraint(rigid.getConstraintRef(0));
    world.removeRigidBody(&rigid);
}

void Dynamics::Join(RigidBody& body) {
    SimulatedBody& child = *body.simulated;
    const RagdollJoint* joint = child.ragdollJoint;
    // Step enters bodies parents first, so when two limbs come in at the same step the upper one
    // is already there.
    if (!joint || !joint->parent || !joint->parent->simulated || !joint->parent->simulated->inWorld) return;
    SimulatedBody& parent = *joint->parent->simulated;

    // Bullet's hinge turns about its frame's z, and its cone twists about x.
    const Quat frame = FromToRotation(joint->hinge ? kForward : kRight, joint->axis);
    const btVector3 pivot = ToBullet(body.Position());
    const btTransform inChild(ToBullet(child.objectFromBody.rotation * frame),
                              child.body->getWorldTransform().invXform(pivot));
    // The rest rotation carries the limb's axes into the parent's space. Both frames then agree in
    // the rest pose, and the angle there is zero even if the limbs enter Bullet in another pose.
    const btTransform inParent(ToBullet(parent.objectFromBody.rotation * joint->restRotation * frame),
                               parent.body->getWorldTransform().invXform(pivot));
    const Vec2 limits = joint->limits * kToRadians;
    if (joint->hinge) {
        auto& hinge = child.jointStorage.emplace<btHingeConstraint>(*parent.body, *child.body, inParent, inChild, true);
        hinge.setLimit(limits.x, limits.y);
        // The flag stops the two linked limbs from colliding and lists the joint on both bodies,
        // where Leave finds it.
        world.addConstraint(&hinge, true);
    } else {
        auto& cone = child.jointStorage.emplace<btConeTwistConstraint>(*parent.body, *child.body, inParent, inChild);
        // The swing is given for both directions, which makes the cone round; the last value is
        // the twist.
        cone.setLimit(limits.x, limits.x, limits.y);
        world.addConstraint(&cone, true);
    }
}

void Dynamics::FollowTransform(RigidBody& body) {
    SimulatedBody& simulated = *body.simulated;
    const GameObject& object = *body.gameObject;
    if (!simulated.inWorld || object.MoveCount() == simulated.shownMoveCount) return;
    simulated.shownMoveCount = object.MoveCount();

    const Shape shape = ShapeOf(body, simulated.collider);
    // The count can rise without a real change of place, so the pose is compared with the one last
    // shown. Only a true move resets the body.
    if (!Same(PoseOf(object), simulated.shown)) {
        TakePose(simulated, object, shape);
        world.updateSingleAabb(&*simulated.body);
    }
    if (Distance(shape.extents, simulated.extents) < 1e-3F) return;
    // Growing or shrinking leaves the motion alone.
    simulated.extents = shape.extents;
    // Cached pairs hold contact data made for the old shape, so they are cleared before it is
    // rebuilt.
    world.getPairCache()->cleanProxyFromPairs(simulated.body->getBroadphaseHandle(), &dispatcher);
    btCollisionShape* built = simulated.shape.Build(shape);
    btVector3 inertia;
    built->calculateLocalInertia(body.mass, inertia);
    simulated.body->setCollisionShape(built);
    simulated.body->setMassProps(body.mass, inertia);
    simulated.body->activate(true);
}

void Dynamics::ApplySettings(RigidBody& body) {
    btRigidBody& rigid = *body.simulated->body;
    const btVector3 moves = Freedom(body.constraints, Constraints::FreezePosition);
    const btVector3 turns = Freedom(body.constraints, Constraints::FreezeRotation);
    if (std::exchange(body.pushed, false)) rigid.activate(true);
    // A sleeping body takes no settings, and a force given to it stays stored until it is awake.
    if (!rigid.isActive()) return;

    // The factors come first because Bullet scales a force by the linear factor as it is applied.
    rigid.setLinearFactor(moves);
    rigid.setAngularFactor(turns);
    rigid.setLinearVelocity(ToBullet(body.velocity) * moves);
    rigid.setAngularVelocity(ToBullet(body.angularVelocity) * turns);
    // Taking the force also clears it, so it acts for one step.
    rigid.applyCentralForce(ToBullet(std::exchange(body.force, kZero)));
    rigid.setGravity(ToBullet(kUp * (body.useGravity ? -kGravity : 0)));
    // A drag of 1 becomes 1 - exp(-1), about 0.63, and a drag of 0 loses nothing.
    rigid.setDamping(Damping(body.drag), Damping(body.angularDrag));
    rigid.setFriction(body.friction);
    rigid.setRestitution(body.bounciness);
    const Vec3 extents = body.simulated->extents;
    // A threshold of zero turns sweeping off. Otherwise Bullet sweeps a sphere of the radius below
    // in place of the real shape.
    rigid.setCcdMotionThreshold(body.continuous ? kSweptMove : 0);
    rigid.setCcdSweptSphereRadius(std::min(extents.x, extents.z) / 2);
}

void Dynamics::ReadBack(RigidBody& body) {
    SimulatedBody& simulated = *body.simulated;
    const btRigidBody& rigid = *simulated.body;
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());
    // This comes before the check for sleep, so a sleeping body has two equal poses and stands
    // still at any fraction.
    simulated.before = simulated.after;
    if (!rigid.isActive()) return;
    const Quat rotation = FromBullet(rigid.getOrientation());
    simulated.after = {FromBullet(rigid.getCenterOfMassPosition()) + rotation * simulated.objectFromBody.position,
                       rotation * simulated.objectFromBody.rotation};
    simulated.settled = false;
}

void Dynamics::ReportCollisions(Contacts& contacts) {
    auto& colliders = Use<CollisionWorld>();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            // Bullet also keeps points where the surfaces are still a little apart, so a small gap
            // counts as touching and a larger one does not.
            touching |= manifold.getContactPoint(point).getDistance() < kTouching;
        }
        if (!touching) continue;
        contacts.AddCollision(colliders, *static_cast<Collider*>(manifold.getBody0()->getUserPointer()),
                              *static_cast<Collider*>(manifold.getBody1()->getUserPointer()));
    }
}

void Dynamics::Step(Contacts& contacts) {
    if (bodies.empty()) return;
    for (RigidBody* body : bodies) {
        if (!body->simulated->inWorld) Enter(*body);
        FollowTransform(*body);
        ApplySettings(*body);
    }
    // Entering bodies may have added layers and sent scenery back to wait, so this follows the
    // loop and comes before the step that needs the scenery.
    EnterScenery();
    // With no substeps allowed, Bullet advances by exactly this time in one go and does no
    // blending of its own.
    world.stepSimulation(Time::kPhysicsStep, 0);
    for (RigidBody* body : bodies) ReadBack(*body);
    ReportCollisions(contacts);
}

void Dynamics::ShowBodies() {
    // Moves by the rules are taken up first, because showing one limb moves those below it.
    for (RigidBody* body : bodies) FollowTransform(*body);
    const float fraction = Time::StepFraction();
    for (RigidBody* body : bodies) {
        SimulatedBody& simulated = *body->simulated;
        GameObject& object = *body->gameObject;
        // A settled body is skipped until ReadBack finds it awake or something else moves its
        // object.
        if (!simulated.inWorld || (simulated.settled && object.MoveCount() == simulated.shownMoveCount)) continue;
        simulated.settled = !simulated.body->isActive();
        // With heights 2 and 3 and a fraction of 0.25 the object is shown at 2.25, so what is seen
        // trails the simulation by up to a step.
        simulated.shown = {Lerp(simulated.before.position, simulated.after.position, fraction),
                           Lerp(simulated.before.rotation, simulated.after.rotation, fraction)};
        object.SetPose(simulated.shown.position, simulated.shown.rotation);
        // Read after SetPose, so that FollowTransform does not take this move for one from
        // outside.
        simulated.shownMoveCount = object.MoveCount();
    }
}

}  // namespace engine
