#pragma once

#include "app/Prelude.h"
#include "app/run/Destructable.h"

namespace game {

class ResourceHealthInfo;
class ResourceTypeHoverInfo;

/// A harvestable node. It gives nothing for a hit and throws its drops when it is destroyed.
class ResourceBehaviour : public Destructable {
public:
    /// How far from the node the character stands to work.
    virtual float HarvestingStandDistance() const { return 1.3F; }
    /// `direction` points from the tool to the node.
    virtual void PlayTakeDamageAnimation(Vec3 /*direction*/) {}
    /// The world point over which the health bar floats.
    virtual Vec3 GetResourceInfoOffset() const { return Position() + kUp * 2.F; }
    virtual void TakeHarvestDamage();
    virtual void PlayDieAnimation(const Callback& onCompleted);
    /// Rolls the health, which grows with the distance from the island's centre.
    virtual void Init();

    /// The node that the harvest tutorials point at.
    bool tutorialResource = false;
    int baseHealth = 60;
    int resourceDropAmount = 5;
    /// Set for the finishing blow of the auto-destroy skill.
    bool criticalHit = false;
    Ref<ResourceHealthInfo> healthInfo;
    Ref<ResourceTypeHoverInfo> typeHoverInfo;

protected:
    static constexpr float kDropInterval = 0.15F;  // seconds

    /// A hit that never leaves a single point of health.
    void TakeToolHit(float damage);
    void ScheduleAutoDestroy();
    /// The drops of a tree or a rock, with the chapter's bonus.
    int RollDropCount() const;
};

}  // namespace game
