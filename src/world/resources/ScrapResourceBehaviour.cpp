/*
 * Wears a scrap pile down under the pickaxe and, once it dies, throws its drops one at a time from
 * a routine. The pile is deactivated only after that loop, and the map around it is rescanned both
 * when it appears and when it is gone.
 */
#include "world/resources/ScrapResourceBehaviour.h"

#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "world/map/MapGenerator.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/ResourceEffects.h"

namespace game {

void ScrapResourceBehaviour::Init() {
    ResourceBehaviour::Init();
    // Dying hides the model, so a pile that comes back from the pool has to show it again.
    model->SetActive(true);
    UpdateDamageModel();
    Game::Current()->mapGenerator->LocalRescan(Position(), MapGenerator::kRescanDiameter);
}

void ScrapResourceBehaviour::TakeHarvestDamage() {
    TakePickaxeHit();
    UpdateDamageModel();
    Game::Current()->vfxPool->TakeAt<ScrapResourceHit_VFX>(Position() + kUp * kImpactHeight);
    Shudder();
}

void ScrapResourceBehaviour::Die() {
    Destructable::Die();
    model->SetActive(false);
    Sounds().scrapResourceLastHit.Play3D(Position());
    Game::Current()->vfxPool->TakeAt<ScrapResourceDestroyedVFX>(Position() + kUp * 0.4F);
    PlayDieAnimation({});
}

void ScrapResourceBehaviour::PlayDieAnimation(const Callback& /*onCompleted*/) {
    Game::Current()->vfxPool->TakeAt<ScrapResourceDestroyedVFX>(Position() + kUp * kImpactHeight);
    StartRoutine(DropScrap());
}

Routine ScrapResourceBehaviour::DropScrap() {
    for (int i = 0; i < resourceDropAmount; ++i) {
        ThrowDrop(Game::Current()->materialsPool->Take<ScrapResourceDropBehaviour>(), i);
        co_await Seconds(kDropInterval);
    }
    Deactivate();
    // The rescan follows the deactivation, so that it looks at the ground without the pile.
    Game::Current()->mapGenerator->LocalRescan(Position(), MapGenerator::kRescanDiameter);
}

}  // namespace game
