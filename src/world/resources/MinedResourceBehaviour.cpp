/*
 * Gives mined nodes their shared reactions: a pickaxe hit, a model chosen by remaining health, a
 * shudder and the throwing of drops.
 */
#include "world/resources/MinedResourceBehaviour.h"

#include "app/run/Helper.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game {
namespace {

constexpr float kDropHeight = 1.35F;
constexpr float kDropLift = 300;

int DamageStage(float healthShare) {
    if (healthShare >= 1) return 0;
    if (healthShare > 0.66F) return 1;
    if (healthShare > 0.33F) return 2;
    return healthShare > 0 ? 3 : 4;
}

}  // namespace

void MinedResourceBehaviour::TakePickaxeHit() {
    TakeToolHit(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_PickaxeDamage));
    // The check follows the hit because it looks at the health that is left.
    ScheduleAutoDestroy();
}

void MinedResourceBehaviour::UpdateDamageModel() const {
    const int count = int(destructionModels.size());
    // With five models, 60 of 100 health is stage 2 and shows index 2. With three models, stages 3
    // and 4 fall below zero, and the model shown before stays.
    const int shown = count - 1 - DamageStage(float(CurrentHealth) / float(MaxHealth));
    if (shown < 0) return;
    for (int i = 0; i < count; ++i) destructionModels[i]->gameObject->SetActive(i == shown);
}

void MinedResourceBehaviour::Shudder() const {
    KillTweens(gameObject);
    gameObject->SetLocalScale(1);  // a punch that was cut short must not shrink the node for good
    PunchScale(*gameObject, kOne * -0.15F, 0.25F).SetEase(Ease::OutSine);
}

void MinedResourceBehaviour::ThrowDrop(ResourceDropBehaviour& drop, int index) const {
    drop.gameObject->SetPosition(Position() + kUp * kDropHeight);
    // Setup makes the body non-kinematic, so it must come before the push.
    drop.Setup();
    const auto push = float(Random::Range(500, 700));
    // Successive drops leave about a quarter turn apart; index 0 goes straight forward.
    const auto yaw = float(Random::Range(90, 110) * index);
    drop.rb->AddForce(Yaw(yaw) * kForward * push + kUp * kDropLift);
}

}  // namespace game
