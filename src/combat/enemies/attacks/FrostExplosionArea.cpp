/*
 * Lays a patch that puts the player in frost while they touch it, and lets them out when they step
 * off or when the patch melts.
 */
#include "combat/enemies/attacks/FrostExplosionArea.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/player/PlayerMovement.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {
constexpr float kShrunkScale = 0.65F;

PlayerMovement& Walker() { return *run::Player().playerMovement; }
}  // namespace

void FrostExplosionArea::Setup(Vec3 position) {
    gameObject->SetLocalScale(run::Bought(UpgradeTypeEnum::Frost_IceCrawlerFrostExplosionRange) ? kShrunkScale : 1);
    gameObject->SetPosition(position);
    StartRoutine(Melt());
}

Routine FrostExplosionArea::Melt() {
    co_await Seconds(kLifetime);
    // Comes before Deactivate, so a player still standing here does not depend on an exit trigger.
    Walker().TryExitFrost();
    Deactivate();
}

void FrostExplosionArea::OnTriggerStay(Collider& other) {
    // Tested on every stay, so a second patch underfoot can freeze the player again after the
    // first lets go.
    if (other.Layer() == Constants::PLAYER && !Walker().InFrost) Walker().FrostEnter();
}

void FrostExplosionArea::OnTriggerExit(Collider& other) {
    if (other.Layer() == Constants::PLAYER) Walker().TryExitFrost();
}

}  // namespace game
