/*
 * Checks queries, triggers, rigid bodies, joints and the character controller against positions
 * and distances that follow from the shapes' sizes. The fixture decides which layers block or
 * trigger each other, and its helpers build objects on those layers in an otherwise empty world.
 * Tests then step time and read either the resulting positions or the log of a witness component,
 * which notes contacts in the order it hears them. Many expected values are an object's rest
 * height or a gap between surfaces, so changing a helper's dimensions changes them too.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Harness.h"

namespace game {
namespace {

// Starts at 1, which leaves layer 0 for objects that take no part in the matrix, such as the post
// and the figure.
enum Layer { kScenery = 1, kBody, kWalker, kSensor, kTarget };

/// Writes down every contact as a sign and the other object's name.
class Witness : public Component {
public:
    // Optionally switches its own collider off from inside the callback, so a test can see whether
    // contacts later in the same step are still reported.
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.gameObject->name;
        if (spentByFirst) gameObject->Get<Collider>()->SetEnabled(false);
    }
    // Counted and not logged, because the number of steps in a run may vary by one.
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.gameObject->name; }
    void OnCollisionEnter(Collider& other) override { heard += "!" + other.gameObject->name; }
    void OnJointBreak() override { heard += "snap"; }

    std::string heard;
    int stays = 0;
    bool spentByFirst = false;
};

class Walker : public Component {
public:
    // Moves even at zero velocity, since this call is also what lets the character fall. Needs a
    // CharacterController on the same object.
    void OnFrame() override { gameObject->Get<CharacterController>()->SimpleMove(velocity); }
    Vec3 velocity = kZero;
};

class PhysicsTest : public testing::Test {
protected:
    // Pairs not named here ignore each other: scenery stops bodies and walkers but not targets,
    // and sensors notice targets and walkers but neither scenery nor bodies.
    PhysicsTest() {
        Physics::SetBlocking(kScenery, MaskOf(kBody, kWalker));
        Physics::SetTriggering(kSensor, MaskOf(kTarget, kWalker));
    }

    static GameObject& Thing(const char* name, int layer, Vec3 position, GameObject& parent = Harness::Root()) {
        GameObject& thing = parent.AddChild(name);
        thing.layer = layer;
        thing.SetPosition(position);
        return thing;
    }
    // The prism is 1 high and centred half a unit down, so its top lies at height 0.
    static void AddGround() { Thing("ground", kScenery, kZero).Add<HexPrismCollider>(40.F, 1.F, Vec3{0, -0.5F, 0}); }
    static RigidBody& Ball(Vec3 position) {
        GameObject& ball = Thing("ball", kBody, position);
        ball.Add<SphereCollider>(0.25F);
        return ball.Add<RigidBody>();
    }
    // The capsule hangs from the bone's origin: 0.5 long and centred 0.25 below, it ends where the
    // next bone of a chain begins. The body starts kinematic and has to be released before it
    // moves by itself.
    static RigidBody& Limb(Vec3 position, GameObject& parent) {
        GameObject& bone = Thing("limb", kBody, position, parent);
        bone.Add<CapsuleCollider>(0.1F, 0.5F, Vec3{0, -0.25F, 0});
        auto& body = bone.Add<RigidBody>(5.F, true);
        body.limb = true;
        return body;
    }
    // Counts colliders, not objects, and includes triggers.
    static size_t CountAround(Vec3 center, float radius, LayerMask layers = kAllLayers) {
        std::vector<Collider*> found;
        Physics::OverlapSphere(center, radius, found, layers);
        return found.size();
    }

    Harness game{{.bootGame = false}};
};

TEST_F(PhysicsTest, RaysAndOverlapsAgreeOnEveryShapeHoweverItIsPlaced) {
    const std::vector<Collider& (*)(GameObject&)> shapes{
        [](GameObject& o) -> Collider& {
            // Set off from its object's origin, so a mistake in turning or scaling the centre
            // shows up.
            return o.Add<BoxCollider>(Vec3{1, 2, 3}, kUp);
        },
        [](GameObject& o) -> Collider& { return o.Add<SphereCollider>(1.F); },
        [](GameObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.5F, 3.F, kZero, LongAxis::Z); },
        [](GameObject& o) -> Collider& { return o.Add<CylinderCollider>(0.7F, 2.F, kZero, LongAxis::X); },
        [](GameObject& o) -> Collider& { return o.Add<HexPrismCollider>(2.F, 1.F, kZero, HexCorners::OnX); }};
    // A fixed seed makes the random placements the same on each run.
    RandomStream random(3);
    const auto anyWay = [&] {
        return Euler(random.Range(0.F, 360.F), random.Range(0.F, 360.F), random.Range(0.F, 360.F));
    };
    for (const auto& addShape : shapes) {
        GameObject& thing = Thing("thing", kScenery, kZero);
        const Collider& collider = addShape(thing);
        for (int i = 0; i < 100; ++i) {
            thing.SetPose(anyWay() * kForward * random.Range(0.F, 90.F), anyWay());
            thing.SetLocalScale(random.Range(0.5F, 2.F));
            // Taken from the collider and not from the object, because the box's centre is not its
            // object's position.
            const Vec3 middle = collider.WorldShape().center;
            const Vec3 outwards = anyWay() * kForward;
            const auto hit = Physics::Raycast({middle + outwards * 12.F, -outwards});
            ASSERT_TRUE(hit);
            // The centre is put 0.3 off the surface along the normal: a radius of 0.32 must reach
            // it and 0.28 must not, which ties ray and overlap together to within 0.02.
            EXPECT_EQ(CountAround(hit->point + hit->normal * 0.3F, 0.32F), 1U);
            EXPECT_EQ(CountAround(hit->point + hit->normal * 0.3F, 0.28F), 0U);
            // Stopped 0.01 short of the surface, the same ray must miss.
            EXPECT_FALSE(Physics::Raycast({middle + outwards * 12.F, -outwards}, hit->distance - 0.01F));
            EXPECT_FALSE(Physics::Raycast({middle, outwards})) << "it starts inside";
        }
        // Switched off so that the next shape is alone when the overlaps are counted.
        thing.SetActive(false);
    }
}

TEST_F(PhysicsTest, QueriesAreOrderedAndLeaveOutWhatTheyShould) {
    // Made before the nearer one, so the order of the hits cannot come from the order of creation.
    auto& far = Thing("far", kScenery, {0, 0, 9}).Add<SphereCollider>(1.F);
    auto& near = Thing("near", kTarget, {0, 0, 6}).Add<BoxCollider>(kOne);
    auto& sensor = Thing("sensor", kSensor, {0, 0, 4}).Add<SphereCollider>(1.F).SetTrigger();
    GameObject& shrunk = Thing("shrunk", kScenery, {0, 0, 2});
    shrunk.Add<BoxCollider>(kOne);
    // Scaled to nothing, it must be found by neither rays nor overlaps, though it stands nearest.
    shrunk.SetLocalScale(0);

    std::vector<RayHit> hits;
    // The direction is three units long, yet distances come out in world units: the far sphere's
    // surface is at 9 - 1 = 8. The sensor is left out because rays pass through triggers.
    Physics::RaycastAll({kZero, kForward * 3.F}, hits);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_FLOAT_EQ(hits[1].distance, 8);
    // A miss falls back to an empty hit, so the comparison fails instead of reading an absent
    // value.
    EXPECT_EQ(Physics::Raycast({kZero, kForward}, kUnlimited, MaskOf(kScenery)).value_or(RayHit{}).collider, &far);

    std::vector<Collider*> found;
    Physics::OverlapSphere(kZero, 20, found);
    // Overlaps do include triggers, and come in the order in which the colliders were made.
    EXPECT_EQ(found, (std::vector<Collider*>{&far, &near, &sensor}));
}

TEST_F(PhysicsTest, AColliderOfItsOwnLayerAndAxesActsApartFromItsObject) {
    constexpr int kInert = 7;  // in no row of the matrix
    for (const bool awake : {false, true}) {
        SCOPED_TRACE(awake ? "made while its object is on" : "made before its object is switched on");
        GameObject& thing = Thing("thing", kTarget, kZero);
        thing.SetActive(awake);
        // A quarter turn would carry a point ahead of the object to its right, which is where the
        // second sphere must not be.
        thing.SetRotation(Yaw(90));
        thing.Add<SphereCollider>(0.5F);
        auto& apart = thing.Add<SphereCollider>(0.5F, kForward * 2.F).SetTrigger();
        apart.SetOwnLayer(kInert);
        apart.turns = false;
        thing.SetActive(true);
        GameObject& sensor = Thing("sensor", kSensor, kForward * 2.F);
        sensor.Add<SphereCollider>(0.3F).SetTrigger();
        const auto& witness = sensor.Add<Witness>();
        game.Run(0.1F);

        // The sensor sits on the second sphere and out of reach of the first, so hearing the
        // object would mean that its layer was used for both.
        EXPECT_EQ(witness.heard, "") << "its own layer triggers nothing";
        constexpr LayerMask kAllButSensor = ~MaskOf(kSensor);
        // Queries go by the collider's own layer: the inert mask finds it, the object's layer does
        // not.
        for (const auto& [mask, count] : {std::pair{kAllButSensor, 1U}, {MaskOf(kInert), 1U}, {MaskOf(kTarget), 0U}}) {
            EXPECT_EQ(CountAround(kForward * 2.F, 0.1F, mask), count);
        }
        EXPECT_EQ(CountAround(kRight * 2.F, 0.1F), 0U) << "it did not turn with its object";
        thing.SetLocalScale(2);
        // The offset of 2 doubles with the scale, even though it ignores the rotation.
        EXPECT_EQ(CountAround(kForward * 4.F, 0.1F), 1U) << "but it grows with it";
        thing.SetActive(false);
        sensor.SetActive(false);
    }
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOfBeginStayAndEnd) {
    GameObject& zone = Thing("zone", kSensor, kZero);
    zone.Add<BoxCollider>(kOne * 2.F).SetTrigger();
    const auto& zoneWitness = zone.Add<Witness>();
    Thing("wall", kScenery, kZero).Add<BoxCollider>(kOne);
    // The zone's face is at x = 1 and the guest's radius is 0.5, so at 1.4 it reaches in by 0.1
    // and at 1.6 it is clear by 0.1. The wall inside the zone must go unheard.
    GameObject& guest = Thing("guest", kTarget, {1.4F, 0, 0});
    auto& guestCollider = guest.Add<CylinderCollider>(0.5F, 2.F);
    const auto& guestWitness = guest.Add<Witness>();

    game.Run(0.1F);
    guest.SetPosition({1.6F, 0, 0});
    game.Run(0.1F);
    EXPECT_EQ(zoneWitness.heard, "+guest-guest");
    EXPECT_EQ(guestWitness.heard, "+zone-zone");
    // A tenth of a second holds about five physics steps of 0.02 seconds.
    EXPECT_NEAR(zoneWitness.stays, 5, 1);

    guest.SetPosition(kZero);
    game.Run(0.1F);
    // Switching the collider off has to end the contact just as moving away does.
    guestCollider.SetEnabled(false);
    game.Run(0.1F);
    EXPECT_EQ(zoneWitness.heard, "+guest-guest+guest-guest");
}

TEST_F(PhysicsTest, ASweptTriggerMeetsThingsInOrderUntilItIsSwitchedOff) {
    Thing("far", kTarget, {0, 0, 7}).Add<CapsuleCollider>(0.1F, 2.F);
    Thing("near", kTarget, {0, 0, 3}).Add<BoxCollider>(Vec3{1, 1, 0.01F});
    // Its side comes to x = 0.2 while the shot reaches only 0.1, so it must be missed.
    Thing("aside", kTarget, {0.4F, 0, 5}).Add<CylinderCollider>(0.2F, 2.F);
    for (const bool spent : {false, true}) {
        GameObject& shot = Thing("shot", kSensor, kZero);
        Collider& trigger = shot.Add<SphereCollider>(0.1F).SetTrigger();
        trigger.swept = true;
        auto& witness = shot.Add<Witness>();
        witness.spentByFirst = spent;
        // Begins the sweep at the origin, so the jump to z = 10 is tested along its whole length.
        trigger.RestartSweep();
        shot.SetPosition({0, 0, 10});
        // Slightly longer than a physics step of 0.02, so the frame is sure to contain one.
        game.Step(0.021F);
        // Near comes first although far was made first. A shot spent on near must not report far,
        // even though both lie on the same sweep.
        EXPECT_EQ(witness.heard, spent ? "+near" : "+near+far");
    }
}

TEST_F(PhysicsTest, AForceLastsOneStepAndAnImpulseIsInstant) {
    RigidBody& ball = Ball(kZero);
    ball.useGravity = false;
    ball.mass = 2;
    ball.AddForce(kForward * 300.F);
    game.Run(1);
    // One step of 0.02 seconds at 300 over a mass of 2 gives 3; a force that stayed on for the
    // whole second would give 150.
    EXPECT_NEAR(ball.Velocity().z, 3, 1e-3);
    ball.AddImpulse(kRight * 4.F);
    // Read before another step, as 4 over a mass of 2 shows in the velocity at once.
    EXPECT_FLOAT_EQ(ball.Velocity().x, 2);

    // Sixty frames show fifty steps without a stutter.
    game.Run(0.1F);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.Position().z;
        game.Step();
        // Physics steps are rarer than frames, so the position shown has to be smoothed between
        // them; otherwise some frames would not move at all.
        EXPECT_NEAR(ball.Position().z - before, 3 * Harness::kFrame, 1e-3);
    }

    ball.gameObject->SetPosition({50, 0, 0});
    // The ball still has its speed when it is placed here, and freezing must hold it in place.
    ball.constraints = Constraints::FreezeAll;
    game.Run(0.5F);
    EXPECT_LT(Distance(ball.Position(), {50, 0, 0}), 1e-3);
}

TEST_F(PhysicsTest, BodiesLandOnlyOnWhatBlocksThemHoweverFastTheyFall) {
    AddGround();
    Thing("net", kTarget, {0, 2, 0}).Add<BoxCollider>(Vec3{9, 1, 9});
    RigidBody& ball = Ball({0, 6, 0});
    ball.continuous = true;
    // That is 2.8 units in a step, against ground 1 thick, so the continuous setting has to catch
    // it. The net is on a layer that does not block bodies.
    ball.SetVelocity(kUp * -140.F);
    const auto& witness = ball.gameObject->Add<Witness>();
    game.Run(4);
    EXPECT_NEAR(ball.Position().y, 0.25F, 0.03F);
    EXPECT_EQ(witness.heard, "!ground");

    // Asleep by now, it still answers to a push and to growing.
    ball.gameObject->SetLocalScale(2);
    ball.AddImpulse(kUp * 3.F);
    game.Run(2);
    // Doubling the scale makes the radius 0.5, and with it the height at rest.
    EXPECT_NEAR(ball.Position().y, 0.5F, 0.03F);
}

TEST_F(PhysicsTest, ASpringTowsItsLoadAndSnapsUnderAJerk) {
    GameObject& post = Thing("post", 0, {0, 9, 0});
    RigidBody& load = Ball({1, 9, 0});
    const auto& witness = load.gameObject->Add<Witness>();
    // A checked reference, because the joint is gone once it breaks and a plain one would dangle.
    const Ref<SpringJoint> joint = &load.gameObject->Add<SpringJoint>();
    joint->connectedBody = &post.Add<RigidBody>(1.F, true);
    joint->spring = 8000;
    joint->maxDistance = 2;
    joint->breakForce = 3500;
    for (int frame = 0; frame < 300; ++frame) {
        post.Translate(kForward * 4.F * Harness::kFrame);
        game.Step();
        // The load may trail at the permitted 2 plus a little stretch of the spring, as the post
        // moves steadily at 4 units a second.
        ASSERT_LT(Distance(load.Position(), post.Position()), 2.4F);
    }
    // A jump of 8 units in one frame stretches the spring far beyond what the break force allows.
    post.Translate(kForward * 8.F);
    game.Run(0.1F);
    EXPECT_EQ(witness.heard, "snap");
    EXPECT_FALSE(joint);
}

TEST_F(PhysicsTest, LimbsExistOnlyWhileLimpAndKeepToTheirJoints) {
    AddGround();
    GameObject& figure = Thing("figure", 0, kZero);
    // Kept off until bones and joints are complete, so the figure wakes as a whole.
    figure.SetActive(false);
    RigidBody& thigh = Limb({0, 3, 0}, figure);
    RigidBody& shin = Limb({0, 2.5F, 0}, *thigh.gameObject);
    RigidBody& foot = Limb({0, 2, 0}, *shin.gameObject);
    shin.gameObject->Add<RagdollJoint>().Hinge(thigh, kRight, 0, 80);
    foot.gameObject->Add<RagdollJoint>().Cone(shin, -kUp, 30, 10);
    figure.SetEuler({0, 70, 0});
    figure.SetActive(true);
    // Kinematic limbs are absent from queries, even though the figure is on.
    EXPECT_EQ(CountAround(kZero, 9, MaskOf(kBody)), 0U);

    for (RigidBody* limb : {&foot, &shin, &thigh}) limb->SetKinematic(false);
    EXPECT_EQ(CountAround(kZero, 9, MaskOf(kBody)), 3U);
    // With the thigh held still, the force on the foot can only bend the joints below it.
    thigh.constraints = Constraints::FreezeAll;
    for (const float way : {1.F, -1.F}) {
        for (int frame = 0; frame < 180; ++frame) {
            // The first way pushes the knee against its stop at 0; the second pushes back and up,
            // to fold it to its limit of 80.
            foot.AddForce(figure.Forward() * way * 120.F + kUp * 120.F * (way < 0 ? 1.F : 0.F));
            game.Step();
        }
        // Measured as a signed difference, so a knee at 355 degrees reads as -5 and not as far out
        // of range.
        EXPECT_NEAR(DeltaAngle(0, shin.gameObject->LocalEuler().x), way > 0 ? 0 : 80, 12);
        EXPECT_LT(Angle(foot.gameObject->LocalRotation(), kNoRotation), 42);
    }

    thigh.constraints = Constraints::None;
    thigh.AddImpulse({60, 60, 0});
    game.Run(4);
    // Lying flat, a limb rests at its capsule's radius of 0.1, and the joints must still be half a
    // unit apart.
    EXPECT_NEAR(thigh.Position().y, 0.1F, 0.15F);
    EXPECT_NEAR(Distance(thigh.Position(), shin.Position()), 0.5F, 0.03F);
    EXPECT_NEAR(Distance(foot.Position(), shin.Position()), 0.5F, 0.03F);

    // Switching the figure off removes the limbs even while they are limp.
    figure.SetActive(false);
    EXPECT_EQ(CountAround(kZero, 50, MaskOf(kBody)), 0U);
}

TEST_F(PhysicsTest, ACharacterFallsSlidesAlongWallsAndIsNoticed) {
    AddGround();
    Thing("wall", kScenery, {0, 1, 3}).Add<BoxCollider>(Vec3{40, 2, 0.05F});
    Thing("stump", kScenery, {9, 0, 2.6F}).Add<CylinderCollider>(1.F, 1.F);
    GameObject& zone = Thing("zone", kSensor, {4, 0, 2.5F});
    zone.Add<SphereCollider>(0.5F).SetTrigger();
    const auto& witness = zone.Add<Witness>();
    GameObject& hero = Thing("hero", kWalker, {0, 1, 0});
    const auto& controller = hero.Add<CharacterController>();
    auto& walker = hero.Add<Walker>();

    game.Run(1);
    EXPECT_TRUE(controller.IsGrounded());
    walker.velocity = {4, 0, 30};
    // Each long frame asks for 3 units towards a wall 0.05 thick, which would skip over it if only
    // end positions were tested.
    for (int frame = 0; frame < 40; ++frame) game.Step(0.1F);
    // Both stops leave 0.4 to the character's centre: the wall's face is at z = 2.975 and the
    // stump's edge at x = 8.
    EXPECT_LT(Distance(hero.Position(), {7.6F, 0, 2.575F}), 0.1F);
    EXPECT_EQ(witness.heard, "+hero-hero");
}

TEST_F(PhysicsTest, ACharacterTellsAStraightWayThatNothingHoldsFromOneThatSomethingDoes) {
    AddGround();
    Thing("wall", kScenery, {0, 1, 3}).Add<BoxCollider>(Vec3{40, 2, 0.05F});
    Thing("stump", kScenery, {9, 0, 2.5F}).Add<CylinderCollider>(1.F, 1.F);
    Thing("zone", kSensor, {4, 0, 2.5F}).Add<SphereCollider>(0.5F).SetTrigger();
    const auto& controller = Thing("hero", kWalker, kZero).Add<CharacterController>();
    game.Run(0.1F);

    EXPECT_FALSE(controller.CanWalkStraightTo({0, 0, 5})) << "however thin the wall";
    // The centre ends 0.475 from the wall's face, more than the 0.4 it needs; at 2.6 in the next
    // check only 0.375 is left.
    EXPECT_TRUE(controller.CanWalkStraightTo({6, 0, 2.5F})) << "along the wall, and through a trigger";
    EXPECT_FALSE(controller.CanWalkStraightTo({6, 0, 2.6F})) << "a body's width from the wall";
    // The stump rises just half a unit above the ground, yet it blocks the way to a point that is
    // itself free.
    EXPECT_FALSE(controller.CanWalkStraightTo({12, 0, 2.5F})) << "past something low in the way";
}

}  // namespace
}  // namespace game
