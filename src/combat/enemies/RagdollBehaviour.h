#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

class EnemyBehaviour;

enum class RagdollState { Standing, Ragdoll, ResettingBones, StandingUp, Dead };

/// Owns an enemy's body: hands it to physics, lets the living get up again and lets the dead sink away.
class RagdollBehaviour : public Component {
public:
    /// Each names both an animator state and its clip.
    std::string standUpBellyStateName;
    std::string standUpBackStateName;
    /// World height that a corpse's hips sink to.
    float goUndergroundAmountY = -0.8F;

    Animator* animator = nullptr;
    /// The skeleton, hips first.
    std::vector<GameObject*> bones;
    GameObject* hipsBone = nullptr;
    GameObject* chestBone = nullptr;
    /// Null, like every limb, for a kind that is never knocked down.
    RigidBody* chestRigidbody = nullptr;
    /// What area effects find.
    Collider* capsuleCollider = nullptr;
    /// What shots hit while the limbs are not in physics.
    Collider* hitCollider = nullptr;

    RagdollState CurrentState = RagdollState::Standing;
    Event<> OnRagdollEnabled;
    Event<> OnStandUpDone;

    bool Standing() const { return CurrentState == RagdollState::Standing; }
    /// A corpse that has begun to sink ignores this.
    void StartRagdollState();
    void ImmediatlyStandUp();
    /// Lowers the body into the ground, and then returns the enemy to its pool.
    void Sink(float height, float delay, float seconds);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct BoneTransform {
        Vec3 Position = kZero;
        Quat Rotation = kNoRotation;
    };
    using BonePose = std::vector<BoneTransform>;

    void Record(BonePose& pose) const;
    const BonePose& StandUpPose() const;
    void SetLimp(bool limp);
    void SetShadow(bool cast) const;
    void StartResettingBones();
    void AlignToBody();
    void ResetBones();
    void StartDisappearing();
    Routine LeaveBloodPool();

    EnemyBehaviour* enemy = nullptr;
    std::vector<RigidBody*> ragdollRigidbodies;
    BonePose standUpBellyBoneTransforms;
    BonePose standUpBackBoneTransforms;
    BonePose ragdollBoneTransforms;
    float elapsedResetBonesTime = 0;
    float timeToWakeUpTimer = 0;
    bool gettingUpBack = false;
    bool sinking = false;
};

}  // namespace game
