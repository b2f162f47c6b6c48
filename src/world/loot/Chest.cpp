/*
 * Plays a chest as a chain of delayed steps, each scheduling the next. The player's touch shows a
 * widget for openDuration, then the lid opens, the loot drops, and the chest breaks and goes
 * inactive. With the default openDuration this takes 1 + 0.5 + 2.2 = 3.7 seconds of scaled time.
 * OnEnable resets the state, so a chest taken from the pool again can be opened again.
 */
#include "world/loot/Chest.h"

#include "app/dialogs/UIManager.h"
#include "app/frame/Async.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "screens/worldwidgets/ChestOpenInfoWidget.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/loot/CoinParticlesVFX.h"
#include "world/loot/LootEffects.h"
#include "world/map/MapGenerator.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game {
namespace {

constexpr float kLootDelay = 0.5F;     // seconds from the lid opening to the loot
constexpr float kBreakDelay = 2.2F;    // seconds from the loot to the chest breaking
constexpr float kCoinFlyDelay = 1.5F;  // seconds

}  // namespace

void Chest::OnEnable() {
    triggered = false;
    clips->Play(chestIdle);
    idleParticles->SetActive(true);
}

void Chest::OnTriggerEnter(Collider& other) {
    const Game& game = *Game::Current();
    // The flag stays set until the next OnEnable, so walking out and back in during the sequence
    // does not start a second one.
    if (triggered || other.gameObject != game.playerBehaviour->gameObject) return;
    triggered = true;
    openParticles->SetActive(false);
    GameObjectPool& widgets = *game.UIManager->GetDialog<WorldDialog>()->floatingTextPool;
    widgets.TakeAt<ChestOpenInfoWidget>(Position() + kUp * 2.F).Setup(openDuration);
    Async::DelayScaledTime(this, openDuration, [this] { Open(); });
}

void Chest::Open() {
    Sounds().chestOpen.Play3D(Position());
    clips->Play(chestOpen);
    Async::DelayScaledTime(this, kLootDelay, [this] {
        DropLoot();
        Async::DelayScaledTime(this, kBreakDelay, [this] { Break(); });
    });
}

void Chest::DropLoot() const {
    Game& game = *Game::Current();
    idleParticles->SetActive(false);
    openParticles->SetActive(true);

    auto& bar = game.materialsPool->TakeAt<GoldResourceDropBehaviour>(Position() + kUp * 0.8F);
    bar.Setup();
    const auto up = float(Random::Range(600, 900));
    const auto right = float(Random::Range(-400, 400));
    const auto forward = float(Random::Range(200, 600));
    // The forward part is always positive, so the bar leaves on the chest's forward side, while
    // the sideways part can go either way.
    bar.rb->AddForce(kUp * up + gameObject->Right() * right + Forward() * forward);

    const int coins = game.difficultyManager->GetCoinsFromChestAmount();
    game.vfxPool->TakeAt<CoinParticlesVFX>(Position() + kUp * 1.2F).DropCoins(coins, kCoinFlyDelay);
    // The run's tally takes the full amount at once; the balance grows coin by coin as
    // CoinParticlesVFX collects the particles.
    game.coinsFromChest += coins;
}

void Chest::Break() const {
    const Game& game = *Game::Current();
    Sounds().chestBreak.Play3D(Position());
    Deactivate();
    game.vfxPool->TakeAt<ChestDestroyedVFX>(Position() + kUp * 0.4F);
    openParticles->SetActive(false);
    // Comes after Deactivate, so that the rescan runs on a map without this chest.
    game.mapGenerator->LocalRescan(Position(), MapGenerator::kRescanDiameter);
}

}  // namespace game
