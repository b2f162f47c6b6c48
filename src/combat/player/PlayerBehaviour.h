#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/run/Destructable.h"

namespace engine {
class CharacterController;
class RigidBody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class AnimationEventsListener;
class EnemyBehaviour;
class GunBehaviour;
class HarvestToolBehaviour;
class MaterialFlash;
class PlayerAnimationsBehaviour;
class PlayerArmsRigBehaviour;
class PlayerItemSwitcher;
class PlayerLookPoint;
class PlayerMovement;
class ResourceDropBehaviour;
struct CharacterConfig;
enum class CharacterStatName;

/// The character that the player steers. Its health counts whole hearts.
class PlayerBehaviour : public Destructable {
public:
    void Init(const CharacterConfig* character);
    void OnCharacterSelected(const CharacterConfig* character);
    /// With the levels bought between runs, without the run's skills.
    float GetCurrentCharacterStatValue(CharacterStatName statName) const;

    /// The only way to hurt the character. Giving up ignores the immunity that follows a hit.
    void TakeDamage(int amount, bool isGivingUp);
    void Heal();
    void Die() override;
    bool IsImmuneToDamage() const { return immuneToDamageTimer > 0; }
    void SetImmuneToDamageForDuration(float duration) { immuneToDamageTimer = duration; }

    void ReleaseMaterial(ResourceDropBehaviour* resourceDrop);
    void ReleaseAllMaterials();
    void ReleaseFurthestMaterial() { ReleaseMaterial(GetFurthestPickedMaterial()); }
    /// Despite its name, the carried drop nearest to the character; null when none is carried.
    ResourceDropBehaviour* GetFurthestPickedMaterial() const;

    /// How far the gun looks for targets.
    static constexpr float ViewRange() { return 11; }
    static float MoveSpeed();
    static float CarrySpeedPenaltyPerObject();
    static int ResourceCarryLimit();
    float ResourceCarryPenalty() const;
    static float CalculateAnimatorMoveSpeed(float value, float min, float max) { return (value - min) / (max - min); }

    PlayerItemSwitcher* itemSwitcher = nullptr;
    GameObject* rightHand = nullptr;
    PlayerMovement* playerMovement = nullptr;
    AnimationEventsListener* eventsListener = nullptr;
    PlayerAnimationsBehaviour* animationBehaviour = nullptr;
    CharacterController* characterController = nullptr;
    GunBehaviour* gunBehaviour = nullptr;
    HarvestToolBehaviour* mineToolBehaviour = nullptr;
    PlayerLookPoint* lookPoint = nullptr;
    RigidBody* rb = nullptr;
    /// Where ropes are tied.
    RigidBody* hipsRigidbody = nullptr;
    GameObject* hitVfx = nullptr;
    GameObject* waistRopeObject = nullptr;
    /// These two show the chosen character.
    SkinnedMeshRenderer* skinnedMesh = nullptr;
    GameObject* cigar = nullptr;
    MaterialFlash* materialFlash = nullptr;
    PlayerArmsRigBehaviour* armsRig = nullptr;
    /// The carried drops, in the order they were grappled.
    std::vector<Ref<ResourceDropBehaviour>> pickedPhysicalMaterials;
    const CharacterConfig* config = nullptr;
    bool InFog = false;
    Event<> OnMaxHealthChanged;
    Event<> OnCarryResourceAmountChanged;

    void OnFrame() override;

private:
    using Destructable::TakeDamage;

    void OnSkillPurchased();
    void CounterBlast();
    void ProcessCarryInput();
    void ReleaseDistantMaterials();
    ResourceDropBehaviour* ClosestGrappableDrop() const;
    void PickClosestMaterial();
    void RefreshWaistRope() const;

    float immuneToDamageTimer = 0;  // game seconds
};

}  // namespace game
