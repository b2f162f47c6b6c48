#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/core/Assets.h"
#include "shots/Studio.h"

namespace game {
namespace {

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
        player.SetImmuneToDamageForDuration(60);
        run.enemyManager->SetEnabled(false);
        harness.Run(3);
        for (const Vec3& place : {Vec3{8, 0, -2}, Vec3{9, 0, -1}, Vec3{8, 0, -4}}) {
            run.enemyManager->SpawnEnemyAt(EnemyKind{}, player.Position() + place)->CurrentHealth *= 20;
        }
        harness.Run(1.2F);
        const GunBehaviour& gun = *player.gunBehaviour;
        harness.RunUntil([&] { return gun.IsReady(); });
        harness.RunUntil([&gun, clip = gun.CurrentClipSize] { return gun.CurrentClipSize < clip; });
        harness.Step();
        studio.Look(player.Position() + kUp + player.Forward() * 0.6F, 5, 25, YawOf(player.Forward()) + 245);
        studio.Shoot(std::string(kGuns[index]) + "_held");
        studio.StopLooking();
        harness.Step();
        harness.Step();
        studio.Shoot(kGuns[index]);
    }
}

}  // namespace
}  // namespace game
