/*
 * Throws a pooled stick, marks the ground under it and blows it up when its fuse runs out. Setup
 * resets the state, applies the throw and starts the marker routine, while OnFrame counts the fuse
 * down to Explode. Explode gives up the marker, spreads the damage and push, and deactivates the
 * stick. The explosion effect switches its echo emitter on and off by itself.
 */
#include "combat/skills/DynamiteBehaviour.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/Async.h"
#include "combat/Blast.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/skills/DamageAreaProjector.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr float kFuse = 1;
constexpr float kThrowForce = 300;
constexpr float kMarkerDelay = 0.05F;
constexpr float kMarkerSpeed = 10;
constexpr float kEchoDelay = 1;
constexpr float kEchoLength = 4.6F;

// 200 at the centre and 60 at distance 2; beyond about 2.4 it turns negative and pulls inwards.
float Push(float distance) { return 200 - 35 * distance * distance; }
// Distance 16 gives 3. Anything within 4 is capped at 6, and from 144 outwards the sway stays at
// 1.
float TreeSway(float distance) { return std::clamp(12 / std::sqrt(distance), 1.F, 6.F); }

void TryIgnite(EnemyBehaviour& enemy) {
    using enum UpgradeTypeEnum;
    if (run::Bought(Exp_DynamiteSetEnemyOnFireUnlock) && run::Roll(Exp_DynamiteChanceToSetEnemyOnFire))
        enemy.SetOnFire();
}

}  // namespace

float DynamiteBehaviour::blastRadius() { return run::Stat(UpgradeTypeEnum::Exp_DynamiteExplosionRange); }

void DynamiteBehaviour::Setup(Vec3 lookPoint) {
    exploded = false;
    explodeTimer = kFuse;
    gameObject->LookAt(lookPoint);
    // A reused stick may still carry speed from its last flight, which would add to the new throw.
    rigidBody->SetVelocity(kZero);
    rigidBody->AddForce(Forward() * kThrowForce);
    Sounds().throwSmallObject.Play3D(Position());
    StartRoutine(ShowMarker());
}

Routine DynamiteBehaviour::ShowMarker() {
    co_await Seconds(kMarkerDelay);
    damageAreaProjector = &run::Effects().Take<DamageAreaProjector>();
    damageAreaProjector->Setup(gameObject, blastRadius(), kMarkerSpeed, kFuse, 0, false);
}

void DynamiteBehaviour::OnFrame() {
    if (explodeTimer > 0) explodeTimer -= Time::Delta();
    if (explodeTimer <= 0 && !exploded) Explode();
}

void DynamiteBehaviour::Explode() {
    if (damageAreaProjector) damageAreaProjector->Release(*gameObject);
    // The stick is reused, so the next throw must not begin with a reference to this marker.
    damageAreaProjector = nullptr;
    exploded = true;

    const Blast blast{.centre = Position(), .radius = blastRadius(), .push = Push, .lift = 1.5F, .afterHit = TryIgnite};
    blast.Spread(int(run::Stat(UpgradeTypeEnum::Exp_DynamiteDamage)));
    SwingTrees(Position(), TreeSway);

    Game& game = *Game::Current();
    game.vfxPool->TakeAt<DynamiteExplosionVFX>(Position() + kUp * 0.1F);
    Sounds().dynamyteExplosion.Play3D(Position());
    game.CameraRigManager->ShakeExplosion(Distance(run::Player().Position(), Position()));
    Deactivate();
}

void DynamiteExplosionVFX::OnEnable() {
    // The emitter comes on 1 s after the effect appears and goes off 4.6 s later, at 5.6 s.
    Async::DelayScaledTime(this, kEchoDelay, [this] {
        soundEmitter->SetActive(true);
        Async::DelayScaledTime(this, kEchoLength, [this] { soundEmitter->SetActive(false); });
    });
}

}  // namespace game
