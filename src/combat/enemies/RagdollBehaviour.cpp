/*
 * Switches a body between animation and limp physics, and brings it back up or buries it. A
 * knocked enemy rests on the ground for a while. If it still lives, its root is moved to where it
 * lies, its bones are blended into the start of a stand-up clip, and the clip plays. If it is
 * dead, it sinks and is deactivated. Animator and limbs take turns at moving the bones, so one is
 * switched off before the other takes over. A new spawn resets the whole body to standing.
 */
#include "combat/enemies/RagdollBehaviour.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyVisibilityHandler.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr float kShortestRest = 2;  // seconds on the ground, and up to one more
constexpr float kResetBonesTime = 0.35F;
constexpr float kSinkDelay = 2.5F;
constexpr float kSinkTime = 3;
constexpr float kBloodPoolDelay = 0.5F;
constexpr float kBloodPoolHeight = 0.05F;
}  // namespace

void RagdollBehaviour::OnCreate() {
    enemy = gameObject->GetInParents<EnemyBehaviour>();
    ragdollRigidbodies = animator->gameObject->GetAllInChildren<RigidBody>();
    ragdollBoneTransforms.resize(bones.size());
    // Record writes by index, so the poses must have their full size before it is called.
    standUpBackBoneTransforms = standUpBellyBoneTransforms = ragdollBoneTransforms;
    // The start of each stand-up clip is kept as the goal that ResetBones blends towards.
    if (animator->SampleClip(standUpBackStateName, 0)) Record(standUpBackBoneTransforms);
    if (animator->SampleClip(standUpBellyStateName, 0)) Record(standUpBellyBoneTransforms);
    enemy->OnSpawned.Subscribe(this, &RagdollBehaviour::ImmediatlyStandUp);
    SetLimp(false);
}

void RagdollBehaviour::OnDisable() {
    // A sink that outlived its corpse would remove the next enemy to use this body.
    KillTweens(hipsBone);
    // Left set, this would make StartRagdollState refuse in the body's next life.
    sinking = false;
    SetLimp(false);
}

void RagdollBehaviour::Record(BonePose& pose) const {
    for (size_t i = 0; i < bones.size(); ++i) pose[i] = {bones[i]->LocalPosition(), bones[i]->LocalRotation()};
}

const RagdollBehaviour::BonePose& RagdollBehaviour::StandUpPose() const {
    return gettingUpBack ? standUpBackBoneTransforms : standUpBellyBoneTransforms;
}

void RagdollBehaviour::SetLimp(bool limp) {
    for (RigidBody* limb : ragdollRigidbodies) limb->SetKinematic(!limp);
}

// A corpse lies on its own shadow, and a late night leaves dozens of them.
void RagdollBehaviour::SetShadow(bool cast) const {
    enemy->enemyVisibility->skinnedMeshRenderer->shadows = cast ? ShadowMode::Rough : ShadowMode::Off;
}

void RagdollBehaviour::ImmediatlyStandUp() {
    CurrentState = RagdollState::Standing;
    SetShadow(true);
    // Undoes what a fall or a sinking left behind in the previous life: the capsule blocks again,
    // the limbs follow the animation and hits register.
    capsuleCollider->SetTrigger(false);
    SetLimp(false);
    hitCollider->SetEnabled(true);
    animator->SetEnabled(true);
    animator->PoseNow();
}

void RagdollBehaviour::StartRagdollState() {
    if (sinking || !chestRigidbody) return;
    // Poses the body one last time while the animator is still on. A body that is already limp
    // stays as it lies.
    if (animator->Enabled()) animator->PoseNow();
    CurrentState = RagdollState::Ragdoll;
    // Another knock while the enemy is down starts the rest over.
    timeToWakeUpTimer = kShortestRest + Random::Value();
    animator->SetEnabled(false);
    capsuleCollider->SetTrigger(true);
    hitCollider->SetEnabled(false);
    SetLimp(true);
    OnRagdollEnabled.Raise();
}

void RagdollBehaviour::OnFrame() {
    switch (CurrentState) {
        case RagdollState::Standing:
            if (!enemy->Alive() && enemy->canBeKnockedOnDeath) StartRagdollState();
            break;
        case RagdollState::Ragdoll:
            timeToWakeUpTimer -= Time::Delta();
            if (timeToWakeUpTimer > 0) break;
            // Life is checked when the rest ends, not when the fall begins, so an enemy that dies
            // on the ground finishes its rest and then sinks.
            if (enemy->Alive()) {
                StartResettingBones();
            } else {
                StartDisappearing();
            }
            break;
        case RagdollState::ResettingBones: ResetBones(); break;
        case RagdollState::StandingUp:
            // Standing up is over once the animator has left the clip's state.
            if (animator->IsInState(0, NameId(gettingUpBack ? standUpBackStateName : standUpBellyStateName))) break;
            CurrentState = RagdollState::Standing;
            capsuleCollider->SetTrigger(false);
            OnStandUpDone.Raise();
            break;
        case RagdollState::Dead: break;
    }
}

void RagdollBehaviour::StartResettingBones() {
    SetLimp(false);
    hitCollider->SetEnabled(true);
    // Chosen before AlignToBody, which needs to know the clip to line the root up with it.
    gettingUpBack = hipsBone->Forward().y > 0;  // the hips face where the belly does
    AlignToBody();
    // The poses are local to their parents, so they are recorded after the root has moved; taken
    // earlier, the blend would start with a jump.
    Record(ragdollBoneTransforms);
    CurrentState = RagdollState::ResettingBones;
    elapsedResetBonesTime = 0;
}

// Puts the root where the stand-up clip begins with the hips as they lie.
void RagdollBehaviour::AlignToBody() {
    const Vec3 hipsPosition = hipsBone->Position();
    const Quat hipsRotation = hipsBone->Rotation();
    // Lying on its back, the root faces away from where the hips' up axis points; on its belly,
    // along it.
    gameObject->SetForward(Flat(hipsBone->Up()) * (gettingUpBack ? -1.F : 1.F));

    // The first entry in the bone list must be the hips. If the clip starts them 0.3 ahead of the
    // root and the model's scale is 2, the root goes 0.6 behind the hips as they lie.
    const Vec3 hipsOffset = Flat(StandUpPose().front().Position) * enemy->model->LocalScale();
    Vec3 position = hipsPosition - gameObject->Rotation() * hipsOffset;
    const auto ground = Physics::Raycast({position + kUp, -kUp}, kUnlimited, MaskOf(Constants::GROUND));
    // Without ground below, the root keeps the height of the hips.
    if (ground) position.y = ground->point.y;
    gameObject->SetPosition(position);
    // Moving the root carried the hips along, so they are put back where they lay.
    hipsBone->SetPose(hipsPosition, hipsRotation);
}

void RagdollBehaviour::ResetBones() {
    elapsedResetBonesTime += Time::Delta();
    const float progress = elapsedResetBonesTime / kResetBonesTime;
    const BonePose& goal = StandUpPose();
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i]->SetLocalPose(Lerp(ragdollBoneTransforms[i].Position, goal[i].Position, progress),
                               Lerp(ragdollBoneTransforms[i].Rotation, goal[i].Rotation, progress));
    }
    if (progress < 1) return;
    CurrentState = RagdollState::StandingUp;
    // The animator stays off until the blend is done, or it would overwrite the bones.
    animator->SetEnabled(true);
    animator->Play(NameId(gettingUpBack ? standUpBackStateName : standUpBellyStateName));
}

void RagdollBehaviour::StartDisappearing() {
    CurrentState = RagdollState::Dead;
    // The limbs must stop obeying physics, or they would not follow the hips down.
    SetLimp(false);
    // One that fell off the coast is already deeper.
    Sink(std::min(goUndergroundAmountY, hipsBone->Position().y), kSinkDelay, kSinkTime);
    StartRoutine(LeaveBloodPool());
}

void RagdollBehaviour::Sink(float height, float delay, float seconds) {
    // From here on StartRagdollState refuses, so no late knock can loosen a corpse on its way
    // down.
    sinking = true;
    SetShadow(false);
    hitCollider->SetEnabled(false);
    KillTweens(hipsBone);
    // The shadow and the hits are gone at once, but the descent waits. After StartDisappearing it
    // begins at 2.5 seconds and ends at 5.5, when the body is deactivated.
    TweenPosition(*hipsBone, kAxisY, height, seconds).SetEase(Ease::InSine).SetDelay(delay).OnComplete([this] {
        Deactivate();
    });
}

Routine RagdollBehaviour::LeaveBloodPool() {
    // Shorter than the sink delay, so the chest is read before the descent begins.
    co_await Seconds(kBloodPoolDelay);
    const Vec3 chest = chestBone->Position();
    // A body lying at or below height 0 leaves no pool.
    if (chest.y > 0) run::Effects().TakeAt<EnemyBloodPool_VFX>(WithY(chest, kBloodPoolHeight));
}

}  // namespace game
