#include <gtest/gtest.h>

#include "app/camera/CameraRigManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "combat/enemies/DeathRewards.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/feedback/EnemyDirectionDialog.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/core/Scenes.h"
#include "support/Arena.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {
using enum EnemyKind;

void Protect() { Game::Current()->playerBehaviour->CurrentHealth = Game::Current()->playerBehaviour->MaxHealth = 9999; }

void BeginWaves(std::vector<WaveEnemies> waves, int target) {
    EnemyManager& enemies = *Game::Current()->enemyManager;
    enemies.enemyWaves = std::move(waves);
    enemies.targetEnemyAmount = target;
    enemies.timeTillNextEnemy = 0;
}

/// Burns, freezes and throws a part of the crowd.
void Havoc(const EnemyManager& enemies) {
    const std::vector<EnemyBehaviour*> crowd = enemies.aliveEnemies;
    for (size_t i = 0; i < crowd.size(); i += 4) {
        i % 8 == 0 ? crowd[i]->SetOnFire() : crowd[i]->SetOnFrost();
        crowd[i]->TakeBlastDamage(15, {80, 90, 0}, DamageType::Default);
    }
}

TEST(Night, SeventyEnemiesSpreadRoundThePlayerAndAllEndInTheirPoolByDay) {
    Harness game;
    const Arena arena(game);
    // A hit would set off the character's counter-blast, and lay the crowd on the ground.
    arena.player->SetImmuneToDamageForDuration(9999);
    BeginWaves({{smasher, 3}, {healer, 3}, {thrower, 3}, {shambler, 66}, {exploder, 6}, {crawler, 6}}, 120);
    const auto& alive = arena.enemies->aliveEnemies;
    ASSERT_TRUE(game.RunUntil([&] { return alive.size() == 70; }, 90));
    game.Run(30);
    ASSERT_EQ(alive.size(), 70U);
    int round = 0;
    float tightest = 99;
    for (const EnemyBehaviour* enemy : alive) {
        round += enemy->DistanceToPlayer() < 8;
        for (const EnemyBehaviour* other : alive) {
            if (other != enemy) tightest = std::min(tightest, Distance(enemy->Position(), other->Position()));
        }
    }
    EXPECT_GE(round, 65);
    EXPECT_GT(tightest, 0.6F);

    const int killedBefore = arena.enemies->EnemiesKilled;
    for (int second = 0; second < 200 && !Game::Current()->dayNightManager->IsDay; ++second) {
        Havoc(*arena.enemies);
        game.Run(1);
    }
    ASSERT_TRUE(Game::Current()->dayNightManager->IsDay);
    game.Run(20);
    EXPECT_EQ(arena.enemies->EnemiesKilled - killedBefore, 87);
    EXPECT_EQ(Game::Current()->Souls->Amount, 87);
    EXPECT_TRUE(Arena::InUse<EnemyBehaviour>(arena.enemies->enemyPool).empty());
}

TEST(Night, TheSceneCanBeLeftInMidFight) {
    Harness game;
    const Arena arena(game);
    Protect();
    for (int i = 0; i < 24; ++i) arena.Spawn(EnemyKind(i % 6), Yaw(float(i) * 50) * kForward * (2 + float(i) / 4));
    game.Run(0.6F);
    Havoc(*arena.enemies);
    game.Run(0.45F);
    Game::Current()->LoadSceneAsync(Constants::MAIN_MENU_SCENE, false);
    ASSERT_TRUE(game.RunUntil([] { return Use<Scenes>().ActiveIndex() == Constants::MAIN_MENU_SCENE; }, 10));
    game.Run(6);
}

TEST(Night, AnEnemyWalksRoundANodeThatStandsInItsWay) {
    Harness game;
    const Arena arena(game);
    Protect();
    int tried = 0;
    for (const UnlockableChunk* tile : Game::Current()->mapGenerator->Tiles()) {
        if (tile->resourceBehaviours.empty() || !tile->resourceBehaviours.front()->Running()) continue;
        if (Length(tile->Position()) > 17 || ++tried > 4) continue;
        const Vec3 node = tile->resourceBehaviours.front()->Position() - arena.origin;
        arena.MovePlayer(node - kRight * 1.7F);
        EnemyBehaviour& enemy = arena.Spawn(shambler, node + kRight * 3.F);
        float nearest = 99;
        const auto arrived = [&] {
            nearest = std::min(nearest, Distance(enemy.Position(), arena.origin + node));
            return enemy.PlayerInDamageRange();
        };
        EXPECT_TRUE(game.RunUntil(arrived, 8));
        EXPECT_GT(nearest, 0.45F);
        enemy.Deactivate();
    }
    EXPECT_GT(tried, 0);
}

TEST(Night, SpawnsComeOffScreenInTheRingOrElseAsNearToThatAsThereIs) {
    Harness game;
    const Arena arena(game);
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = arena.enemies->GetRandomSpawnPosition();
        EXPECT_FALSE(Helper::IsVector3OnScreen(point, *Game::Current()->CameraRigManager->Camera));
        EXPECT_NEAR(Distance(point, arena.player->Position()), 22, 6);
    }
    const Vec3 player = arena.player->Position();
    const Vec3 near = player + kRight * 2.F;
    const Vec3 seen = player + kForward * 6.F;
    const Vec3 beyond = player - kForward * 31.F;
    arena.enemies->spawnPoints = {near, player - kForward * 45.F, beyond, seen};
    EXPECT_EQ(arena.enemies->GetRandomSpawnPosition(), beyond);
    arena.enemies->spawnPoints = {near, seen};
    EXPECT_EQ(arena.enemies->GetRandomSpawnPosition(), seen);
}

TEST(Night, ACappedKindSpendsItsCountAndTheLastStragglersDieByThemselves) {
    Harness game;
    const Arena arena(game);
    Protect();
    const auto& alive = arena.enemies->aliveEnemies;
    BeginWaves({{healer, 5}}, 12);
    ASSERT_TRUE(game.RunUntil([&] { return arena.enemies->GetRemainingEnemiesToSpawn() == 0; }, 6));
    game.Run(8);
    ASSERT_EQ(alive.size(), 3U);

    alive.back()->TakeDefaultDamage(999);
    const double start = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return alive.size() == 1; }));
    EXPECT_NEAR(Time::Now() - start, 5, 0.1);
    ASSERT_TRUE(game.RunUntil([&] { return alive.empty(); }));
    EXPECT_NEAR(Time::Now() - start, 8, 0.1);
    EXPECT_TRUE(Game::Current()->dayNightManager->IsDay);
}

TEST(Night, AnEnemyOnALockedTileIsHiddenAndIsMovedWhenStuckThere) {
    Harness game;
    game.StartNight();
    const auto& tiles = Game::Current()->mapGenerator->Tiles();
    const Vec3 covered = (*std::ranges::find(tiles, false, &UnlockableChunk::IsUnlocked))->Position();
    EnemyBehaviour& enemy = *Game::Current()->enemyManager->SpawnEnemyAt(shambler, covered);
    enemy.enemyMovement->ForceStopNavigation();
    game.Run(2.8F);
    EXPECT_FALSE(enemy.IsVisibleByPlayer());
    EXPECT_LT(Distance(enemy.Position(), covered), 0.1F);
    game.Run(0.4F);
    EXPECT_GT(Distance(enemy.Position(), covered), 1);
}

TEST(Night, EdgeMarkersShowOnlyTheLastFewEnemiesOffScreen) {
    Harness game;
    const Arena arena(game);
    const auto& markers = FindInScene<EnemyDirectionDialog>()->activeDirections;
    arena.SpawnStill(shambler, {5, 0, 0});
    arena.SpawnStill(shambler, {0, 0, -40});  // behind the camera
    game.Run(0.3F);
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_NEAR(Harness::ScreenPoint(*markers[0]->gameObject).y, 50, 1);
    for (int i = 0; i < 4; ++i) arena.SpawnStill(shambler, {6 + float(i), 0, 0});
    game.Run(0.3F);
    EXPECT_TRUE(markers.empty());
}

TEST(Night, PickupChancesFollowThePlayersHearts) {
    struct Case {
        int hearts, most;
        bool nightmare;
        float health, damage;
    };
    for (const Case& each : {Case{5, 5, false, 0, 4}, Case{5, 5, true, 0, 6}, Case{4, 5, false, 1, 3},
                             Case{2, 5, false, 0, 0}, Case{1, 5, false, 2, 0}, Case{1, 3, true, 4, 0}}) {
        EXPECT_EQ(DeathRewards::HealthPickupChance(each.hearts, each.most, each.nightmare), each.health);
        EXPECT_EQ(DeathRewards::DamagePickupChance(each.hearts, each.most, each.nightmare), each.damage);
    }
}

TEST(Night, EachChapterSendsExactlyTheKindsThatItsPageShows) {
    Harness game;
    game.RunToMenu();
    for (const DifficultyConfig& chapter : App::Database->difficulties) {
        unsigned kinds = 0;
        for (const NightConfig& night : chapter.nightConfigs) {
            EXPECT_FALSE(night.enemyWaves.empty()) << "a night without enemies never ends";
            for (const WaveEnemies& wave : night.enemyWaves) kinds |= 1U << int(wave.enemyType);
        }
        EXPECT_EQ(kinds, (1U << chapter.enemyTypesAmount) - 1) << "chapter " << chapter.difficultyIndex;
    }
}

}  // namespace
}  // namespace game
