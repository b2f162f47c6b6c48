/*
 * Photographs each gun as a model on a common sheet and then in the character's hands as it fires.
 * For the second part the game is booted anew for every gun, the surroundings are cleared, targets
 * are set up, and the pictures wait for a real shot.
 */
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/core/Assets.h"
#include "shots/Studio.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {

// The position is also the gun index given to Boot, so the order has to match the game's own list,
// or pictures get the wrong name.
constexpr std::array kGuns{"revolver", "sawed_off", "gatling", "hunting_rifle", "pump_shotgun", "crossbow"};

SHOTS(guns) {
    studio.Stage();
    std::vector<Template> models;
    for (const std::string name : kGuns) models.push_back(*Assets<Template>::Find("gun/" + name));
    studio.ModelSheet("models", models, 110);
}

SHOTS(firing) {
    for (int index = 0; index < int(kGuns.size()); ++index) {
        Harness& harness = studio.Boot({.gun = index});
        harness.StartNight();
        const Game& run = *Game::Current();
        PlayerBehaviour& player = *run.playerBehaviour;
        // Off, so that the targets spawned by hand below are the only new enemies.
        run.enemyManager->SetEnabled(false);
        for (ResourceBehaviour* node : Harness::Root().GetAllInChildren<ResourceBehaviour>()) {
            if (Distance(node->Position(), player.Position()) < 6) node->Deactivate();
        }
        harness.Run(3);
        for (const Vec3& place : {Vec3{0, 0, -7.5F}, Vec3{1, 0, -8}, Vec3{-1, 0, -8.5F}}) {
            // Twenty times the health keeps the targets standing under fire.
            run.enemyManager->SpawnEnemyAt(EnemyKind{}, player.Position() + place)->CurrentHealth *= 20;
        }
        harness.Run(1.2F);
        const GunBehaviour& gun = *player.gunBehaviour;
        harness.RunUntil([&] { return gun.IsReady(); });
        // The clip is noted once the gun is ready, so a smaller one means that a shot has just
        // left; a reload only makes it larger.
        harness.RunUntil([&gun, clip = gun.CurrentClipSize] { return gun.CurrentClipSize < clip; });
        harness.Step();
        studio.Look(player.Position() + kUp + player.Forward() * 0.6F, 4.2F, 25, YawOf(player.Forward()) + 245);
        studio.Shoot(std::string(kGuns[index]) + "_held");
        studio.StopLooking();
        harness.Run(0.1F);
        studio.Shoot(kGuns[index]);
    }
}

}  // namespace
}  // namespace game
