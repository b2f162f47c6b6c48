/*
 * Plays the reload sounds of the current gun and a hit sound that suits the node being harvested.
 * Both start from events: the gun's reload start, and the hit in the swing clip.
 */
#include "combat/player/PlayerAudio.h"

#include "app/data/GunConfig.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/sound/AudioDB.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {
constexpr float kReloadEndSoundAt = 0.7F;  // as a share of the reload

// A null node fails every cast, so no target and an unknown kind both end in null, which OnHit
// takes as silence.
const SoundEvent* HitSoundOf(const ResourceBehaviour* node) {
    if (dynamic_cast<const WoodResourceBehaviour*>(node)) return &Sounds().woodChop;
    if (dynamic_cast<const StoneResourceBehaviour*>(node)) return &Sounds().rockMine;
    if (dynamic_cast<const ScrapResourceBehaviour*>(node)) return &Sounds().scrapMine;
    return nullptr;
}
}  // namespace

void PlayerAudio::OnCreate() {
    playerBehaviour = gameObject->GetInParents<PlayerBehaviour>();
    playerBehaviour->gunBehaviour->OnReloadStart.Subscribe(this, &PlayerAudio::OnReloadStart);
    // Ahead of the tool's own subscription, so that the sound hears of the damage before this hit.
    gameObject->Get<AnimationEventsListener>()->OnHitEvent.Subscribe(this, &PlayerAudio::OnHit);
}

void PlayerAudio::OnReloadStart() {
    const GunBehaviour& gun = *playerBehaviour->gunBehaviour;
    gun.Config->reloadStartSound.Play2D();
    // A reload of 2 s plays its end sound after 1.4 s. The config is captured now, so the end
    // sound belongs to the gun that began the reload.
    Async::DelayScaledTime(this, kReloadEndSoundAt * gun.reloadDuration,
                           [config = gun.Config] { config->reloadEndSound.Play2D(); });
}

void PlayerAudio::OnHit() {
    const ResourceBehaviour* node = playerBehaviour->mineToolBehaviour->Target;
    if (const SoundEvent* sound = HitSoundOf(node)) {
        // Damage done so far, passed to the sound as a parameter: a node with 3 of 5 health left
        // passes 2, an untouched one passes 0.
        const auto damage = float(node->MaxHealth - node->CurrentHealth);
        sound->Play3DPassFloat(node->Position(), {{Constants::ResourceHitIndex, damage}});
    }
}

}  // namespace game
