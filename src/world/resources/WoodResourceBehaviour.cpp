/*
 * Runs a tree from its first blow to its stump. Blows take health and start effects, and short
 * tweens tilt or shake the model while the tree lives. Death starts a chain in which each stage
 * begins the next: the fall ends in the impact, the impact starts the log routine and a rebound
 * that ends with the trunk sinking, and the end of that sequence leaves the stump. The tweens
 * share one model, so each new movement first kills the running ones.
 */
#include "world/resources/WoodResourceBehaviour.h"

#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "world/map/MapGenerator.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/ResourceEffects.h"

namespace game {
namespace {

constexpr float kTiltDegrees = 5;
constexpr float kTiltScatter = 0.2F;
constexpr float kFallSeconds = 1.55F;
constexpr float kRebound = 0.95F;  // of the fallen angle
constexpr float kSunkenHeight = -2;
constexpr float kStumpColliderHeight = 2;
constexpr float kStumpSeconds = 3;
// Distance along the trunk between neighbouring logs: the first lies at 0, the fourth at 3 * 0.4 =
// 1.2.
constexpr float kLogSpacing = 0.4F;
constexpr float kLogLift = 600;

/// From known angles: those read back from a tree that lies flat are ambiguous.
Tween Swing(GameObject& model, Vec3 from, Vec3 to, float seconds) {
    return TweenValue(
        &model, [from] { return from; }, [&model](Vec3 angles) { model.SetLocalEuler(angles); }, to, seconds);
}

}  // namespace

void WoodResourceBehaviour::OnCreate() {
    capsuleCollider = gameObject->Get<CapsuleCollider>();
    // Read at creation, before a sway has turned the model, so that later sways can restart from
    // the upright pose.
    if (treeModel) idleRotation = treeModel->EulerAngles();
}

void WoodResourceBehaviour::TakeHarvestDamage() {
    const Game& game = *Game::Current();
    GameObjectPool& effects = *game.vfxPool;
    // The health test has to precede the hit below: only a tree that is still untouched can send
    // up birds.
    if (canContainBirds && CurrentHealth == MaxHealth && Random::Range(0, 3) == 0) {
        effects.TakeAt<BirdsFlyVFX>(Position() + kUp * 2.5F);
        Sounds().birdsFlyFromTree.Play3D(Position() + kUp * 2.F);
    }
    TakeToolHit(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_AxeDamage));
    ScheduleAutoDestroy();
    // One needle effect serves all the blows. It is taken on the first and kept until the tree
    // becomes a stump.
    if (!leafesParticles) leafesParticles = &effects.TakeAt<PineLeafesFallingVFX>(Position() + kUp * 2.F);
    effects.TakeAt<WoodResourceImpactVFX>(Position() + kUp * 1.3F)
        .gameObject->SetForward(-game.playerBehaviour->mineToolBehaviour->Forward());
}

// Neither sway may start on a felled tree: it would end the fall, and the logs would never drop.
void WoodResourceBehaviour::PlayTakeDamageAnimation(Vec3 direction) {
    if (!Alive()) return;
    direction.x += Random::Range(0.F, kTiltScatter);
    direction.z += Random::Range(0.F, kTiltScatter);
    // Remembered beyond this sway, because the tree later falls in the direction of its last blow.
    lastHitDirection = Flat(direction);
    if (!treeModel) return;
    KillTweens(treeModel);
    // A tilt of about 5 degrees in 0.08 seconds, then back upright in 0.18, so the whole sway
    // lasts 0.26 seconds.
    TweenLocalRotation(*treeModel, treeModel->InverseTransformDirection(lastHitDirection * kTiltDegrees), 0.08F)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { TweenLocalRotation(*treeModel, kZero, 0.18F).SetEase(Ease::OutQuad); });
}

void WoodResourceBehaviour::PlaySwingAnimation(Vec3 direction, float duration, float delay) {
    if (!treeModel || !Alive()) return;
    const Vec3 punch = treeModel->InverseTransformDirection(direction);
    // Starting from the idle pose keeps an interrupted sway from leaving a lasting lean.
    treeModel->SetEuler(idleRotation);
    KillTweens(treeModel);
    PunchRotation(*treeModel, punch, duration, 3, 1).SetEase(Ease::InExpo).SetDelay(delay);
}

void WoodResourceBehaviour::Die() {
    Destructable::Die();
    ++Game::Current()->TreesChopped;
    PlayDieAnimation([this] { BecomeStump(); });
}

void WoodResourceBehaviour::PlayDieAnimation(const Callback& onCompleted) {
    if (leafesParticles) leafesParticles->StopEmmition();
    Sounds().woodResourceLastHit.Play3D(Position());
    // Stored because it must outlive the fall: it runs only after the rebound and the sinking.
    onFallen = onCompleted;
    // Normalizing drops the length of the stored blow, so the trunk turns a full 90 degrees
    // however the scatter changed it.
    fallAngles = treeModel->InverseTransformDirection(Normalized(lastHitDirection) * 90.F);
    // A tilt still running would otherwise go on to its return tween and pull the falling trunk
    // upright.
    KillTweens(treeModel);
    TweenLocalRotation(*treeModel, fallAngles, kFallSeconds).SetEase(Ease::InQuad).OnComplete([this] { HitGround(); });
}

void WoodResourceBehaviour::HitGround() {
    const Vec3 crown = treeModel->Position() + treeModel->Up() * 3.F + kUp * 0.2F;
    Game::Current()->vfxPool->TakeAt<WoodResourceDestroyedVFX>(crown).gameObject->SetRotation(treeModel->Rotation());
    StartRoutine(DropLogs());
    // From 90 degrees the trunk bounces to 85.5 and back in 0.55 seconds, then sinks for 2. The
    // stump therefore appears 2.55 seconds after the impact, while the logs drop on their own
    // schedule.
    Sequence(treeModel)
        .Append(Swing(*treeModel, fallAngles, fallAngles * kRebound, 0.3F).SetEase(Ease::OutSine))
        .Append(Swing(*treeModel, fallAngles * kRebound, fallAngles, 0.25F).SetEase(Ease::InSine))
        .Append(TweenPosition(*treeModel, kAxisY, kSunkenHeight, 2).SetEase(Ease::InSine))
        .OnComplete(std::move(onFallen));
}

Routine WoodResourceBehaviour::DropLogs() {
    for (int i = 0, count = RollDropCount(); i < count; ++i) {
        // The trunk's place is read anew for each log, since the model goes on moving while this
        // routine waits.
        const Vec3 place = treeModel->Position() + treeModel->Up() * (kLogSpacing * float(i)) + kUp * 0.5F;
        auto& log = Game::Current()->materialsPool->TakeAt<WoodResourceDropBehaviour>(place);
        log.Setup();
        log.gameObject->LookAt(Position());
        // The sideways push is at most a third of the lift, so a log goes mostly upwards, in a
        // random direction.
        const auto push = float(Random::Range(150, 200));
        log.rb->AddForce(Yaw(Random::Range(0.F, 360.F)) * kForward * push + kUp * kLogLift);
        co_await Seconds(kDropInterval);
    }
}

void WoodResourceBehaviour::BecomeStump() {
    capsuleCollider->SetHeight(kStumpColliderHeight);
    treeModel->SetActive(false);
    if (destroyStump) StartRoutine(RemoveStump());
    if (leafesParticles) leafesParticles->Deactivate();
    // Cleared once the effect is given up, so that a later blow would take a new one instead of
    // touching a returned one.
    leafesParticles = nullptr;
}

Routine WoodResourceBehaviour::RemoveStump() {
    co_await Seconds(kStumpSeconds);
    // Looked up after the wait, so that the routine uses the game that is current when the stump
    // goes.
    const Game& game = *Game::Current();
    Deactivate();
    game.vfxPool->TakeAt<Stump_Disappear_VFX>(Position() + kUp * 0.4F);
    game.mapGenerator->LocalRescan(Position(), MapGenerator::kRescanDiameter);
}

}  // namespace game
