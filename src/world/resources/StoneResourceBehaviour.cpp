/*
 * Wears a rock down under the pickaxe, matching its model to the damage after each blow. Death
 * counts the rock as mined and starts a routine that throws the stones at intervals; nothing here
 * deactivates the rock afterwards.
 */
#include "world/resources/StoneResourceBehaviour.h"

#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/ResourceEffects.h"

namespace game {

void StoneResourceBehaviour::Init() {
    ResourceBehaviour::Init();
    UpdateDamageModel();
}

void StoneResourceBehaviour::TakeHarvestDamage() {
    TakePickaxeHit();
    Game::Current()->vfxPool->TakeAt<StoneResourceImpactVFX>(Position() + kUp * kImpactHeight);
    UpdateDamageModel();
    Shudder();
}

void StoneResourceBehaviour::Die() {
    Destructable::Die();
    ++Game::Current()->RocksMined;
    Sounds().stoneResourceLastHit.Play3D(Position());
    UpdateDamageModel();  // the auto-destroy skill's blow is not a swing
    PlayDieAnimation({});
}

void StoneResourceBehaviour::PlayDieAnimation(const Callback& /*onCompleted*/) {
    Game::Current()->vfxPool->TakeAt<StoneResourceDestroyedVFX>(Position() + kUp * kImpactHeight);
    StartRoutine(DropStones());
}

Routine StoneResourceBehaviour::DropStones() {
    // The count is rolled once, in the initialiser, so it stays fixed while the routine waits
    // between stones.
    for (int i = 0, count = RollDropCount(); i < count; ++i) {
        ThrowDrop(Game::Current()->materialsPool->Take<StoneResourceDropBehaviour>(), i);
        co_await Seconds(kDropInterval);
    }
}

}  // namespace game
