#pragma once

#include "world/resources/ResourceBehaviour.h"

namespace engine {
class CapsuleCollider;
}  // namespace engine

namespace game {

class PineLeafesFallingVFX;

/// A tree: it tilts under the axe, falls and leaves a stump.
class WoodResourceBehaviour : public ResourceBehaviour {
public:
    float HarvestingStandDistance() const override { return 1.5F; }
    void PlayTakeDamageAnimation(Vec3 direction) override;
    Vec3 GetResourceInfoOffset() const override { return Position() + kUp * infoOffsetY; }
    void TakeHarvestDamage() override;
    void PlayDieAnimation(const Callback& onCompleted) override;
    void Die() override;
    /// A sway from a blast or a bullet; `direction` is also its size, in degrees.
    void PlaySwingAnimation(Vec3 direction, float duration, float delay);

    /// The stump vanishes a while after the fall.
    bool destroyStump = false;
    bool canContainBirds = false;
    GameObject* treeModel = nullptr;
    float infoOffsetY = 2;

    void OnCreate() override;

private:
    void HitGround();
    void BecomeStump();
    Routine DropLogs();
    Routine RemoveStump();

    Vec3 idleRotation = kZero;
    Vec3 lastHitDirection = kZero;
    Vec3 fallAngles = kZero;
    Callback onFallen;
    CapsuleCollider* capsuleCollider = nullptr;
    Ref<PineLeafesFallingVFX> leafesParticles;
};

}  // namespace game
