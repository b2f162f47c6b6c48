/*
 * Sets up three moments of the real game and shoots each one for the series "readme". The day and
 * night pictures share a helper that starts a run and fills the pockets, then each arranges its
 * own scene. The camp picture boots again and stops before a run begins. Every boot ends the game
 * before it, so nothing carries over and no reference from an earlier scene may be used in a later
 * one.
 */
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/SpecialSkillSpawner.h"
#include "shots/Studio.h"
#include "support/Arena.h"
#include "support/Purchases.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"

namespace game {
namespace {
using enum EnemyKind;

/// A run's first morning, with something in the pockets.
Harness& MidRun(Studio& studio, HarnessOptions options) {
    Harness& game = studio.Boot(std::move(options));
    game.StartRun();
    Game& run = *Game::Current();
    game.RunUntil([&] { return run.dayNightManager->DayIndex == 0; });
    run.GetResource(ResourceType::wood).Add(14);
    run.GetResource(ResourceType::stone).Add(9);
    run.Souls->Add(23);
    return game;
}

void ShootDay(Studio& studio) {
    Harness& game = MidRun(studio, {.seed = 2});
    Game& run = *Game::Current();
    for (UnlockableChunk* tile : run.mapGenerator->Tiles()) {
        // Tiles more than 22 units from the origin stay locked, so the opened land remains a patch
        // around the middle.
        if (tile->IsUnlocked || Length(tile->Position()) > 22) continue;
        run.Souls->Add(tile->UnlockPrice);
        tile->SetUnlocked(false);
    }
    run.playerBehaviour->gameObject->SetPosition({0.2F, 0, -1.9F});
    game.Run(9);
    game.Hold(Control::KeyS);
    game.Run(0.25F);
    studio.Shoot("day");
}

void ShootNight(Studio& studio) {
    constexpr std::array kCrowd{shambler, exploder, shambler, shambler, healer,  shambler,
                                crawler,  shambler, thrower,  shambler, smasher, shambler};
    Harness& game = MidRun(studio, {.profile = Profile::Maxed, .gun = 2});
    for (const char* id : {"explosive_dynamite", "explosive_triple_threat"}) GrantSkill(id);
    // Days count from zero, so this is the fourth.
    Game::Current()->dayNightManager->DayIndex = 3;
    const Arena arena(game);
    arena.MovePlayer({4, 0, -1});
    game.Run(3);
    RandomStream random;
    for (size_t i = 0; i < 60; ++i) {
        // Steps of 137.5 degrees scatter the crowd around the point without lining it up in
        // spokes: enemy 3 stands at 412.5, which is 52.5 degrees.
        const Vec3 place = kRight * 4.F + Yaw(float(i) * 137.5F) * kForward * random.Range(8.F, 16.F);
        EnemyBehaviour& enemy = arena.Spawn(kCrowd[i % kCrowd.size()], place);
        enemy.CurrentHealth = enemy.MaxHealth = 90;
        // Every fifth of the 60 burns, which makes 12. As 5 and 12 share no factor, the fire
        // reaches each entry of the crowd list exactly once.
        if (i % 5 == 0) enemy.SetOnFire();
    }
    arena.player->SetImmuneToDamageForDuration(9);
    arena.player->gunBehaviour->AutoTarget = true;
    const SpecialSkillBase& skill = *Game::Current()->specialSkillSpawner->specialSkill;
    // Stops one frame before the recharge is full, so the run that follows begins with the skill
    // going off.
    game.RunUntil([&] { return skill.RechargeTimer + Harness::kFrame >= skill.RechargeDuration; });
    game.Run(0.22F);
    studio.Shoot("night");
}

// The pictures in the README.
SHOTS(readme) {
    ShootDay(studio);
    ShootNight(studio);
    Harness& game = studio.Boot();
    game.RunToPreRun();
    game.Run(2);
    studio.Shoot("camp");
}

}  // namespace
}  // namespace game
