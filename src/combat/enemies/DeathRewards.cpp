/*
 * Pays out what a dead enemy leaves in two steps: after 0.1 seconds the soul, with a possible
 * resource and spikes, and 0.1 seconds later a possible pickup. Schedule() copies what it needs
 * from the enemy, and the later steps work from those copies alone. Upgrades decide the resource
 * and the spikes, while the player's hearts and the difficulty decide the pickup.
 */
#include "combat/enemies/DeathRewards.h"

#include "app/frame/Async.h"
#include "app/run/DifficultyManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/enemies/effects/SoulPickupVFX.h"
#include "combat/enemies/feedback/EnemyDropResourceInfo.h"
#include "combat/enemies/kinds/SwingingEnemies.h"
#include "engine/physics/RigidBody.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/loot/Pickup.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game::DeathRewards {
namespace {
using enum UpgradeTypeEnum;

constexpr float kRewardDelay = 0.1F;  // seconds from the death to the soul, and from there to the pickup
constexpr float kSpikeRange = 3;
constexpr int kFirstPickupDay = 3;

template <class Drop>
void DropResource(const Resource& counter, Vec3 chest) {
    run::DialogOf<WorldDialog>().floatingTextPool->TakeAt<EnemyDropResourceInfo>(chest).Setup(counter.sprite);
    Drop& drop = Game::Current()->materialsPool->TakeAt<Drop>(chest);
    drop.Setup();
    drop.rb->AddForce(Helper::GetRandomResourceDropForce());
}

void TryDropResource(Vec3 chest) {
    // Wood is tried only if no stone fell, so one death gives at most one resource. With both
    // unlocked at 10 percent, wood falls in 9 deaths of 100.
    if (run::Bought(Mystic_EnemyDropStoneUnlock) && run::Roll(Mystic_EnemyDropStoneChance)) {
        DropResource<StoneResourceDropBehaviour>(*Game::Current()->Stone, chest);
    } else if (run::Bought(Mystic_EnemyDropWoodUnlock) && run::Roll(Mystic_EnemyDropWoodChance)) {
        DropResource<WoodResourceDropBehaviour>(*Game::Current()->Wood, chest);
    }
}

void TryRaiseSpikes(Vec3 position, bool meleeZombie) {
    if (!run::Bought(Mystic_EnemyDeathSpikeUnlock) || !run::Roll(Mystic_EnemyDeathSpikeChance) || !meleeZombie) return;
    run::Effects().TakeAt<EnemyDeathSpikeAreaVFX>(Flat(position));
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(position, kSpikeRange)) {
        // The body that raised the spikes may still be in range, hence the test. Die() schedules
        // rewards, so a neighbour killed here may raise spikes in its turn.
        if (enemy->Alive()) enemy->TakeDefaultDamage(int(run::Stat(Mystic_EnemyDeathSpikeDamage)));
    }
    Sounds().enemyDeathGroundSpikes.Play3D(position);
}

void TryDropPickup(Vec3 position) {
    const Game& game = *Game::Current();
    // The index starts at 0, so pickups begin with the fourth day.
    if (game.dayNightManager->DayIndex < kFirstPickupDay) return;
    const bool nightmare = game.difficultyManager->SelectedDifficulty == Difficulty::Nightmare;
    const int hearts = run::Player().CurrentHealth;
    const int most = run::Player().MaxHealth;
    // A sort that is already out rolls against 0. Health wins if both rolls succeed, so one death
    // gives at most one pickup.
    const bool health = Helper::RollChance(game.isHealthPickupActive ? 0 : HealthPickupChance(hearts, most, nightmare));
    const bool damage = Helper::RollChance(game.isDamagePickupActive ? 0 : DamagePickupChance(hearts, most, nightmare));
    if (health) {
        run::Effects().TakeAt<HealthPickup>(position).Setup();
    } else if (damage) {
        run::Effects().TakeAt<DamagePickup>(position).Setup();
    }
}
}  // namespace

void Schedule(EnemyBehaviour& enemy) {
    const bool meleeZombie = dynamic_cast<MeleeEnemyBehaviour*>(&enemy) != nullptr;
    const Vec3 position = enemy.Position();
    const Vec3 chest = enemy.vfxPoint();
    // The delay belongs to the run's controller and not to the enemy, whose body may start another
    // life before it ends.
    Async::DelayScaledTime(Game::Current(), kRewardDelay, [position, chest, meleeZombie] {
        run::Effects().TakeAt<SoulPickupVFX>(Flat(chest));
        TryDropResource(chest);
        TryRaiseSpikes(position, meleeZombie);
        Async::DelayScaledTime(Game::Current(), kRewardDelay, [position] { TryDropPickup(position); });
    });
}

float HealthPickupChance(int hearts, int maxHearts, bool nightmare) {
    // Half rounds down. With a maximum of 3 it is 1, so 2 hearts give 1 percent and 1 heart gives
    // 6, or 4 on nightmare. The test for one heart is reached only when half is 1 as well, that is
    // for a maximum of 2 or 3.
    const int half = maxHearts / 2;
    if (hearts >= maxHearts) return 0;
    if (hearts > half) return 1;
    if (hearts < half) return nightmare ? 1 : 2;
    if (hearts == 1) return nightmare ? 4 : 6;
    return 0;
}

float DamagePickupChance(int hearts, int maxHearts, bool nightmare) {
    // Full health is tested first, so a player with 2 hearts out of 2 still gets this chance and
    // not the 0 below.
    if (hearts == maxHearts) return nightmare ? 6 : 4;
    if (hearts <= 2) return 0;
    return nightmare ? 4 : 3;
}

}  // namespace game::DeathRewards
