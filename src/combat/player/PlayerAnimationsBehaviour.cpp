/*
 * Passes the gun's and the character's events on to the animator as triggers, with the reload
 * speeds set ahead of the reload trigger.
 */
#include "combat/player/PlayerAnimationsBehaviour.h"

#include "app/run/Helper.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {
constexpr float kShortestReload = 0.1F;  // seconds; the clip is fitted to the reload
}  // namespace

void PlayerAnimationsBehaviour::OnCreate() {
    animator = gameObject->GetInChildren<Animator>();
    auto* player = gameObject->GetInParents<PlayerBehaviour>();
    GunBehaviour* gun = player->gunBehaviour;
    player->OnDie.Subscribe(this, [this] { animator->SetTrigger("Death"); });
    gun->OnShoot.Subscribe(this, [this] { animator->SetTrigger("Shoot"); });
    gun->OnReloadStart.Subscribe(this, [this, gun] {
        const float seconds = Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Gun_ReloadRate);
        // An upgraded reload value of 1.5 on a gun that takes 1 s gives 1.5; a duration of zero
        // falls back to 1 instead of dividing by it.
        animator->SetFloat("ReloadSpeedModifier", gun->reloadDuration > 0 ? seconds / gun->reloadDuration : 1);
        // The floor of 0.1 s caps this at 10.
        animator->SetFloat("ReloadsPerSecond", 1 / std::max(gun->reloadDuration, kShortestReload));
        animator->SetTrigger("Reload");
    });
}

}  // namespace game
