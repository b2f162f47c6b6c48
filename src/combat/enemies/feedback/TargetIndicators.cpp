/*
 * Shows the gun's current target to the player, reading it afresh from the gun in each frame of a
 * run: a ring follows the target's feet, and a sprite's alpha follows its distance.
 */
#include "combat/enemies/feedback/TargetIndicators.h"

#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
constexpr float kRingHeight = 0.06F;

const EnemyBehaviour* GunTarget() { return run::Player().gunBehaviour->Target; }
}  // namespace

void ZombieTargetedIndicator::OnFrame() {
    if (!Game::Current()) return;
    const EnemyBehaviour* target = GunTarget();
    groundIndicator->SetActive(target != nullptr);
    if (target) groundIndicator->SetPosition(WithY(target->vfxPoint(), kRingHeight));
}

void DangerDirectionIndicator::OnFrame() {
    if (!Game::Current()) return;
    const EnemyBehaviour* target = GunTarget();
    // Fully opaque up to 0.7 units, 0.6 at 2.1 units and invisible from 4.2 units on.
    spriteRenderer->color.a = target ? Clamp01(1.2F - target->DistanceToPlayer() / 3.5F) : 0;
}

}  // namespace game
