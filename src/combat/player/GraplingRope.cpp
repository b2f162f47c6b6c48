/*
 * Ties a picked-up drop to the player's hips with a physics spring and draws a waving rope between
 * them. The drop's events add and remove the joint, OnFrame tightens it, and OnLateFrame either
 * draws the rope or resets it for the next pick. springJoint is null while no joint is held, and
 * an empty point list marks a rope whose drawing has not begun.
 */
#include "combat/player/GraplingRope.h"

#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game {
namespace {
constexpr Vec3 kAnchor{0, 0.9F, 0};  // in the hips' space
constexpr float kStiffness = 8000;
constexpr float kBreakForce = 3500;
constexpr float kShortest = 0.5F;
constexpr float kFirstLength = 5;
constexpr float kSettledLength = 2.25F;
constexpr float kTighteningRate = 2;  // the share of the way that a second would cover
constexpr float kPullPerUnit = 800;
constexpr float kLeastPullDistance = 1.2F;
constexpr float kMostPullDistance = 4.5F;
constexpr float kFollowRate = 15;  // how closely the drawn end follows the drop

// Needs a current game with a player; neither is checked.
RigidBody& Hips() { return *Game::Current()->playerBehaviour->hipsRigidbody; }
}  // namespace

void GraplingRope::OnCreate() {
    lr = gameObject->Get<LineRenderer>();
    resourceDrop->OnPicked.Subscribe(this, &GraplingRope::SetupSpring);
    resourceDrop->OnReleased.Subscribe(this, &GraplingRope::RemoveSpring);
    // Release and disabling may both arrive for one drop; RemoveSpring does nothing the second
    // time.
    resourceDrop->OnDisabled.Subscribe(this, &GraplingRope::RemoveSpring);
}

void GraplingRope::OnEnable() { RemoveSpring(); }

void GraplingRope::SetupSpring() {
    // Picking again must not leave two joints pulling.
    RemoveSpring();
    springJoint = &resourceDrop->gameObject->Add<SpringJoint>();
    springJoint->connectedBody = &Hips();
    springJoint->connectedAnchor = kAnchor;
    springJoint->spring = kStiffness;
    springJoint->damper = 1;
    springJoint->minDistance = kShortest;
    springJoint->maxDistance = kFirstLength;
    springJoint->breakForce = kBreakForce;

    const Vec3 toHips = Hips().Position() - resourceDrop->Position();
    // The first tug grows with distance within limits: 3 units give 2400, anything under 1.2 gives
    // 960, and anything over 4.5 gives 3600.
    const float pull = std::clamp(Length(toHips), kLeastPullDistance, kMostPullDistance) * kPullPerUnit;
    resourceDrop->rb->AddForce(Normalized(toHips) * pull);
}

void GraplingRope::RemoveSpring() {
    if (!springJoint) return;
    // Switched off first, so it stops pulling whenever Destroy takes effect.
    springJoint->SetEnabled(false);
    Destroy(*springJoint);
    springJoint = nullptr;
}

void GraplingRope::OnJointBreak() {
    // Cleared before the release, so a RemoveSpring that follows from it finds no joint to destroy
    // again.
    springJoint = nullptr;  // it destroys itself
    Game::Current()->playerBehaviour->ReleaseMaterial(resourceDrop);
}

void GraplingRope::OnFrame() {
    if (!springJoint || springJoint->maxDistance <= kSettledLength) return;
    // Covers a share of the remaining way each frame: at 0.02 seconds, 4 percent of 2.75 shortens
    // 5 to 4.89. The steps shrink as it nears the settled length.
    springJoint->maxDistance = Lerp(springJoint->maxDistance, kSettledLength, kTighteningRate * Time::Delta());
}

void GraplingRope::OnLateFrame() {
    if (resourceDrop->Picked && !resourceDrop->InArea) return DrawRope();
    // Reached on every frame without a held drop outside the area, so a drop that enters the area
    // loses its joint here too.
    RemoveSpring();
    currentGrapplePosition = Position();
    spring.Reset();
    lr->points.clear();
}

void GraplingRope::DrawRope() {
    // First frame of a rope: the kick sets the wave going. `quality` segments need one more point
    // than that, and it must be at least 1, since t divides by it.
    if (lr->points.empty()) {
        spring.velocity = velocity;
        lr->points.resize(size_t(quality) + 1);
    }
    spring.strength = strength;
    spring.damper = damper;
    spring.Tick(Time::Delta());

    const Vec3 hips = Hips().Position();
    const Vec3 outwards = Direction(hips, Position());
    const Vec3 knot = hips + outwards * 0.2F + kUp * 0.25F;
    // The rope's own up direction, at right angles to its line, along which the wave swings.
    const Vec3 sideways = LookRotation(outwards) * kUp;
    currentGrapplePosition = Lerp(currentGrapplePosition, Position(), kFollowRate * Time::Delta());
    for (int i = 0; i <= quality; ++i) {
        const float t = float(i) / float(quality);
        // The sine is 0 at t = 0, so the knot stays still. With waveCount 3, the middle at t = 0.5
        // gives sin(1.5 pi) = -1, a full swing to one side, scaled by the spring and the curve.
        const float wave = waveHeight * std::sin(t * waveCount * kPi) * spring.value * affectCurve.Evaluate(t);
        lr->points[size_t(i)] = Lerp(knot, currentGrapplePosition, t) + sideways * wave;
    }
}

}  // namespace game
