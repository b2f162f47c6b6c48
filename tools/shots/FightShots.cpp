/*
 * Stages fights in the running game and photographs them at chosen moments. Each scenario boots
 * the game, places enemies with an Arena or lets a night bring them, runs the game for some time
 * and shoots. Time adds up within a scenario, so a longer or shorter Run also moves every picture
 * after it.
 */
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "shots/Studio.h"
#include "support/Arena.h"

namespace {
using namespace game;
using enum EnemyKind;

// Clears the enemies of one scene away so that they do not show up in the next.
void Sweep(const Arena& arena) {
    for (const EnemyBehaviour* enemy : Arena::InUse<EnemyBehaviour>(arena.enemies->enemyPool)) enemy->Deactivate();
}
}  // namespace

SHOTS(fight_attacks) {
    Harness& game = studio.Boot();
    const Arena arena(game);
    arena.player->CurrentHealth = arena.player->MaxHealth = 9;
    studio.Look(arena.origin + kRight * 3.F, 15);
    // The seconds count from the previous picture, not from the spawning: "smash" is taken 1.6
    // seconds after the smasher appears.
    const auto after = [&](float seconds, const char* name) {
        game.Run(seconds);
        studio.Shoot(name);
    };

    arena.Spawn(smasher, {2.9F, 0, 0.5F});
    arena.SpawnStill(thrower, {7, 0, -1.5F});
    after(1, "charge");
    after(0.6F, "smash");
    Sweep(arena);
    game.Run(2);

    arena.SpawnStill(exploder, {5, 0, 0}).TakeDefaultDamage(999);
    arena.Spawn(crawler, {-1.6F, 0, 1});
    // Five in a ring, 72 degrees apart and 1.4 units from the exploder, so that all are equally
    // close to it. The pictures follow 0.45, 1.2, 1.55 and 2.95 seconds after this.
    for (int i = 0; i < 5; ++i) arena.SpawnStill(shambler, kRight * 5.F + Yaw(float(i) * 72) * kForward * 1.4F);
    after(0.45F, "fuse");
    after(0.75F, "blast");
    after(0.35F, "tumble");
    after(1.4F, "lying");
    Sweep(arena);
    game.Run(9);

    // The healer gets a head start of 2.4 seconds and is 3.16 seconds old in the picture, the
    // burning and frozen ones 0.76.
    arena.SpawnStill(healer, {6, 0, 0});
    game.Run(2.4F);
    arena.SpawnStill(shambler, {2.5F, 0, 1.5F}).SetOnFire();
    arena.SpawnStill(shambler, {4, 0, -1.5F}).SetOnFrost();
    arena.SpawnStill(shambler, {7.5F, 0, 1}).enemyMovement->SetupSlowDownEffect(true, false);
    arena.SpawnStill(shambler, {2, 0, -2.5F}).TakeDefaultDamage(999);
    game.Run(0.4F);
    // Taken straight from the pool, so the two effects need no dying enemy and are both 0.36
    // seconds old in the picture.
    Game::Current()->vfxPool->TakeAt<EnemyDeathSpikeAreaVFX>(arena.origin + Vec3{-3, 0, 2});
    Game::Current()->vfxPool->TakeAt<EnemyMeleeDeathVFX>(arena.origin + Vec3{8, 0.1F, -2.5F});
    arena.SpawnStill(shambler, {0.2F, 0, -1.2F});
    after(0.36F, "harm");
}

// Bodies thrown at intervals, so that one picture shows every stage of the fall and of getting up.
SHOTS(fight_ragdolls) {
    Harness& game = studio.Boot();
    const Arena arena(game);
    arena.MovePlayer({-4, 0, 0});
    std::vector<EnemyBehaviour*> row;
    for (int i = 0; i < 8; ++i)
        row.push_back(&arena.SpawnStill(i == 2 ? healer : shambler, {1 + 1.3F * float(i), 0, -1.5F}));
    game.Run(0.5F);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->TakeBlastDamage(1, {0, 60, 160}, DamageType::Default);
        // The waits add up to 1.26 seconds, so in "falling" the first body was hit 1.26 seconds
        // ago and the last 0.11. In "rising" it is 3.36 and 2.21.
        game.Run(i < 2 ? 0.3F : 0.11F);
    }
    studio.Look(arena.origin + kRight * 5.5F, 13, 30, -35);
    studio.Shoot("falling");
    game.Run(2.1F);
    studio.Shoot("rising");
}

SHOTS(fight_first_night) {
    Harness& game = studio.Boot();
    game.StartNight();
    // A reference, so that the condition below sees the enemies that appear while the game runs.
    const auto& alive = Game::Current()->enemyManager->aliveEnemies;
    game.RunUntil([&] { return std::ranges::count_if(alive, &EnemyBehaviour::IsVisibleByPlayer) >= 4; });
    game.Run(0.15F);
    studio.Shoot();
}

SHOTS(fight_crowd) {
    Harness& game = studio.Boot();
    const Arena arena(game);
    arena.player->CurrentHealth = arena.player->MaxHealth = 9;
    arena.player->gunBehaviour->AutoTarget = true;
    arena.SpawnStill(shambler, {-30, 0, -4});
    arena.Spawn(shambler, {6, 0, 1});
    game.Run(1.6F);
    studio.Shoot("markers");

    RandomStream random;
    for (int i = 0; i < 68; ++i) {
        // The first ten go twice through the kinds 1 to 5, and the other 58 are shamblers.
        const EnemyKind kind = i < 10 ? EnemyKind(1 + i % 5) : shambler;
        // Turning by 137.5 degrees each time spreads any number of enemies evenly without lining
        // them up: the first four stand at 0, 137.5, 275 and 52.5 degrees.
        arena.Spawn(kind, Yaw(float(i) * 137.5F) * kForward * random.Range(7.F, 17.F));
    }
    game.Run(2.4F);
    studio.Shoot("closing");
    // Lasts longer than the 2.6 seconds still to run, so the crowd can close in without killing
    // the character.
    arena.player->SetImmuneToDamageForDuration(99);
    game.Run(2.6F);
    studio.Shoot("surrounded");
}
