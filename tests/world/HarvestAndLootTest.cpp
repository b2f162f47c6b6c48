/*
 * Checks gathering, drops and loot by playing short scenes in the real game. Each test boots its
 * own Harness, brings the character or an object into position, lets simulated time pass, and then
 * compares the run's counters and objects with what is expected. The waits are part of the checks:
 * several tests look once just before an effect is due and again just after. Pooled objects are
 * found through InUse, which lists those currently active.
 */
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Helper.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "screens/worldwidgets/ResourceHealthInfo.h"
#include "screens/worldwidgets/ResourceInteractionInfoWidget.h"
#include "support/Purchases.h"
#include "world/IslandKit.h"
#include "world/loot/Chest.h"
#include "world/loot/ChestSpawner.h"
#include "world/loot/GoldPouch.h"
#include "world/loot/Pickup.h"
#include "world/loot/TotemObject.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/ResourceEffects.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game::island {
namespace {

/// Open ground on every start piece.
constexpr Vec3 kClearing{0, 0, -3.5F};
constexpr Vec3 kByTheFire{0, 0, 1.5F};

// Puts the character on the side of the thing that faces the island's centre: for one at (6, 0, 0)
// and a distance of 1.5, that is (4.5, 0, 0).
void StandBy(const Component& thing, float distance = 1.5F) {
    StandAt(thing.Position() + Direction(thing.Position(), kZero) * distance);
}

// No button is pressed, as standing close is enough for the character to swing. Gives false if the
// node outlasts RunUntil's 30 seconds.
bool SwingUntilDestroyed(Harness& game, const ResourceBehaviour& node) {
    StandBy(node);
    return game.RunUntil([&] { return !node.Alive(); });
}

// Index of the first active model, or the number of models when none is active.
int ShownModel(const MinedResourceBehaviour& node) {
    const auto& models = node.destructionModels;
    return int(std::ranges::find_if(models, [](auto* model) { return model->gameObject->ActiveSelf(); }) -
               models.begin());
}

TEST(Resource, IgnoresEmptyGainsAndRefusesOverdrafts) {
    Harness game;
    game.RunToPreRun();
    Resource& wood = *TheRun().Wood;
    int changes = 0;
    wood.OnAmountChanged.Subscribe(&TheRun(), [&] { ++changes; });
    for (const int gain : {0, -3, 5}) wood.Add(gain);
    EXPECT_FALSE(wood.TrySpend(6));
    // The refused payment logs an error. Taking it out of the list both checks it and keeps the
    // harness from reporting it at the end.
    EXPECT_EQ(std::exchange(game.errors, {}), std::vector<std::string>{"Can't afford 6"});
    EXPECT_TRUE(wood.TrySpend(5));
    EXPECT_EQ(wood.Amount, 0);
    // One change for the gain of 5 and one for the payment of 5; the gains of 0 and -3 and the
    // refused 6 raise none.
    EXPECT_EQ(changes, 2);
}

TEST(Harvest, SwingsFellTreesWhoseLogsReachTheFire) {
    Harness game;
    StartDay(game);
    int felled = 0;
    // The second pass also shows that the falling leaves play again after an earlier use, hence
    // the use number in the message below.
    for (const bool stumpVanishes : {true, false}) {
        const auto trees = Camp().GetAllInChildren<WoodResourceBehaviour>();
        auto& tree = **std::ranges::find(trees, stumpVanishes, &WoodResourceBehaviour::destroyStump);
        StandBy(tree);
        ASSERT_TRUE(game.RunUntil([&] { return tree.CurrentHealth < tree.MaxHealth; }));
        game.Run(0.7F);
        const auto leaves = InUse<PineLeafesFallingVFX>(TheRun().vfxPool);
        ASSERT_EQ(leaves.size(), 1U);
        EXPECT_FALSE(leaves[0]->gameObject->GetInChildren<ParticleSystem>()->Particles().empty()) << "use " << felled;
        EXPECT_TRUE(tree.healthInfo);

        ASSERT_TRUE(SwingUntilDestroyed(game, tree));
        StandAt(kByTheFire);
        game.Run(0.5F);
        // A blast or a late blow must not stop the fall.
        tree.PlaySwingAnimation({10, 0, 0}, 0.5F, 0);
        tree.PlayTakeDamageAnimation(kRight);
        game.Run(1.1F);
        // An up axis with y below 0.35 leans more than 69 degrees from upright, so the trunk is
        // nearly down.
        EXPECT_LT(tree.treeModel->Up().y, 0.35F);
        game.Run(6);
        // Each tree brings 6 wood, so the total is 6 after the first and 12 after the second.
        EXPECT_EQ(TheRun().Wood->Amount, 6 * ++felled);
        EXPECT_FALSE(tree.treeModel->ActiveSelf());
        EXPECT_EQ(tree.gameObject->ActiveSelf(), !stumpVanishes);
        // A stump that stays keeps blocking the way; one that vanishes frees it.
        EXPECT_EQ(BlocksPaths(tree.Position()), !stumpVanishes);
    }
}

TEST(Harvest, RocksAndScrapCrumbleThroughTheirModels) {
    Harness game;
    StartDay(game, 10);  // no bonus drops
    const auto mine = [&](MinedResourceBehaviour& node) {
        std::vector<int> shown;
        StandBy(node);
        // The condition doubles as a recorder: it runs once a frame and notes the shown model
        // whenever it differs from the last. Noting comes before the check for death, so the model
        // shown at the end is included.
        game.RunUntil([&] {
            if (shown.empty() || shown.back() != ShownModel(node)) shown.push_back(ShownModel(node));
            return !node.Alive();
        });
        // Time by the fire lets the drops be collected before the caller counts them.
        StandAt(kByTheFire);
        game.Run(2);
        return shown;
    };
    auto& rock = *Camp().GetInChildren<StoneResourceBehaviour>();
    EXPECT_EQ(mine(rock), (std::vector{4, 3, 2, 1, 0}));
    EXPECT_EQ(TheRun().Stone->Amount, 5);
    EXPECT_TRUE(BlocksPaths(rock.Position()));

    // The second round takes a pile after the first was put away, so Init must again give a full
    // pile that blocks the way and crumbles from model 3.
    for (int use = 1; use <= 2; ++use) {
        auto& pile = TheRun().chestPool->TakeAt<ScrapResourceBehaviour>(kClearing);
        pile.Init();
        EXPECT_TRUE(BlocksPaths(kClearing) && pile.model->ActiveInHierarchy());
        EXPECT_EQ(mine(pile), (std::vector{3, 2, 1, 0}));
        EXPECT_EQ(TheRun().Scrap->Amount, 5 * use);
        EXPECT_FALSE(pile.gameObject->ActiveSelf() || BlocksPaths(kClearing));
    }
}

TEST(Harvest, HealthGrowsOutwardsAndLastSliversAreFinishedOff) {
    Harness game;
    StartDay(game);
    for (const UnlockableChunk* tile : Map().Tiles()) {
        for (const ResourceBehaviour* node : tile->resourceBehaviours) {
            const int distance = FloorToInt(Length(node->Position()));
            // Health is about 60 up to a distance of 19, then grows by 2 a unit: 100 at a distance
            // of 20. The distance is rounded down first, so 18.9 still counts as 18.
            EXPECT_NEAR(node->MaxHealth, distance >= 19 ? 60 + 2 * distance : 60, 5);
        }
    }
    const int blow = FloorToInt(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_PickaxeDamage));
    auto& rock = *Camp().GetInChildren<StoneResourceBehaviour>();
    // Sets the health so that one plain blow leaves exactly `health`. A different result means
    // that the rest was finished off. Health is overwritten each time, so the same rock serves
    // again after reaching zero.
    const auto leftAfterBlowTo = [&](int health) {
        rock.CurrentHealth = health + blow;
        rock.TakeHarvestDamage();
        game.Run(0.3F);
        return rock.CurrentHealth;
    };
    // Without the upgrade a remainder of 2 stays and 1 is cleared; with it, 10 stays and 9 is
    // cleared.
    EXPECT_EQ(leftAfterBlowTo(2), 2);
    EXPECT_EQ(leftAfterBlowTo(1), 0);
    GrantUpgrade(UpgradeTypeEnum::Mystic_AutoDestroyResourceUnlock);
    EXPECT_EQ(leftAfterBlowTo(10), 10);
    EXPECT_EQ(leftAfterBlowTo(9), 0);
    EXPECT_TRUE(rock.criticalHit);
    EXPECT_EQ(ShownModel(rock), 0);
}

TEST(Drops, OutsideThePickAreaTheyWaitForTheRope) {
    Harness game;
    StartDay(game);
    TheRun().campfire->interactRadius = 0.025F;  // a pick area of 2.5
    auto& log = TheRun().materialsPool->TakeAt<WoodResourceDropBehaviour>({3.9F, 1, 0});
    log.Setup();
    // About 2.56 from the origin, just outside the pick area, and about 2.1 from the log.
    StandAt({2.2F, 0, -1.3F});
    game.Run(1.5F);
    ASSERT_FALSE(log.InArea);
    EXPECT_NEAR(log.Position().y, 0.2F, 0.2F);
    EXPECT_TRUE(log.interactionInfoWidget);

    game.Press(Control::KeySpace);
    ASSERT_TRUE(log.Picked);
    // More than two points means that the rope is drawn as a curve, not as one straight line
    // between its ends.
    EXPECT_GT(log.gameObject->Get<LineRenderer>()->points.size(), 2U);
    // The key stays down, so the character keeps walking while the roped log is waited for.
    game.Hold(Control::KeyA);
    EXPECT_TRUE(game.RunUntil([] { return TheRun().Wood->Amount == 1; }, 4));
    EXPECT_TRUE(Player().pickedPhysicalMaterials.empty());
}

TEST(Drops, OneInFlightCreditsNothingWhenTheSceneUnloads) {
    // Declared before the harness, so it outlives everything that could still call the subscriber.
    int gains = 0;
    Harness game;
    StartDay(game);
    TheRun().materialsPool->TakeAt<GoldResourceDropBehaviour>({4, 1, 0}).Setup();
    // Subscribed in the name of the coroutine manager instead of the run, which is being unloaded
    // during the part that matters.
    TheRun().Gold->OnAmountChanged.Subscribe(AppBase::CoroutineManager.Get(), [&] { ++gains; });
    game.Run(0.1F);
    TheRun().LoadSceneAsync(Constants::MAIN_MENU_SCENE);
    game.RunToMenu();
    EXPECT_EQ(gains, 0);
}

TEST(Loot, ATilesCoinsAndItsChestsAllArriveEvenAcrossPauses) {
    Harness game;
    StartDay(game);
    Cycle().DayIndex = 1;
    const DifficultyConfig& chapter = TheRun().difficultyManager->Chapter();
    Buy(TileAt({13.86F, 0, 0}));
    game.Run(3);
    EXPECT_EQ(TheRun().Coins->Amount, chapter.COINS_FOR_UNLOCKING_MAP_PIECE);
    EXPECT_EQ(TheRun().coinsUnlockedMap, chapter.COINS_FOR_UNLOCKING_MAP_PIECE);

    // If no chest has appeared, `at` throws and the test fails here.
    const Chest& chest = *InUse<Chest>(TheRun().chestPool).at(0);
    EXPECT_TRUE(BlocksPaths(chest.Position()));
    StandBy(chest, 1.2F);
    game.Run(1.4F);
    // The chest has not paid yet, so its whole payout falls into the paused stretch below.
    EXPECT_EQ(TheRun().coinsFromChest, 0);
    // 200 running frames, about 3.3 seconds, each followed by two frames at time scale 0. Coins
    // lost or paid twice across a pause would show in the totals.
    for (int frame = 0; frame < 200; ++frame) {
        game.Step();
        Time::SetScale(0);
        game.Run(2 * Harness::kFrame);
        Time::SetScale(1);
    }
    EXPECT_EQ(TheRun().coinsFromChest, chapter.COINS_FROM_CHESTS_AMOUNT);
    EXPECT_EQ(TheRun().Coins->Amount, chapter.COINS_FOR_UNLOCKING_MAP_PIECE + chapter.COINS_FROM_CHESTS_AMOUNT);
    EXPECT_EQ(TheRun().Gold->Amount, 1);
    EXPECT_FALSE(chest.gameObject->ActiveSelf() || BlocksPaths(chest.Position()));
}

TEST(Loot, FindsGrowLikelierTheLongerNoneHasAppeared) {
    Harness game;
    StartDay(game);
    auto& spawner = *Map().gameObject->Get<ChestSpawner>();
    EXPECT_EQ(spawner.chunksUnlocked, 0) << "the start piece yields nothing";
    BuyEveryTile(game);
    EXPECT_EQ(spawner.chunksUnlocked, 84);
    // A range, since the finds are drawn by chance: 84 tiles should give 12 to 18 chests.
    EXPECT_NEAR(spawner.spawnedChests, 15, 3);
    EXPECT_NEAR(spawner.scrapResourceSpawned, 14, 3);

    spawner.spawnedChests = 3;
    // With 3 chests found, these are 7, 6, 5 and 4 tiles for each chest, and the chance falls from
    // 100 to 2 accordingly.
    for (const auto& [tiles, chance] : {std::pair{21, 100}, {18, 30}, {15, 10}, {12, 2}}) {
        spawner.chunksUnlocked = tiles;
        EXPECT_EQ(spawner.ChestChance(), float(chance));
    }
}

TEST(Loot, APouchBurstsOnceWhenItsBearerDies) {
    Harness game;
    StartDay(game);
    EnemyBehaviour& bearer = *TheRun().enemyManager->SpawnEnemyAt(EnemyKind::shambler, {4, 0, -2});
    // The spawned enemy may already carry a pouch; one is added only if not, so that a single
    // pouch is in play.
    if (InUse<GoldPouch>(TheRun().vfxPool).empty()) TheRun().vfxPool->Take<GoldPouch>().Setup(bearer);
    game.Run(0.3F);
    EXPECT_LT(Distance(InUse<GoldPouch>(TheRun().vfxPool).at(0)->Position(), bearer.Position()), 2);
    bearer.TakeDamage(bearer.CurrentHealth);
    const int coins = TheRun().difficultyManager->GetGoldPouchCoinsAmount();
    EXPECT_TRUE(game.RunUntil([&] { return TheRun().Coins->Amount >= coins; }, 3));
    // The wait above accepts more coins than one pouch holds; this exact count is what shows that
    // it burst once.
    EXPECT_EQ(TheRun().coinsFromEnemies, coins);
    EXPECT_TRUE(InUse<GoldPouch>(TheRun().vfxPool).empty());
}

TEST(Loot, PickupsHurtAndHealAndHoldBackTheNext) {
    Harness game;
    StartDay(game);
    auto& heart = TheRun().vfxPool->TakeAt<HealthPickup>(Player().Position());
    heart.Setup();
    game.Run(1.5F);
    EXPECT_TRUE(heart.gameObject->ActiveSelf()) << "left lying at full health";

    StandAt(kByTheFire);
    TheRun().vfxPool->TakeAt<DamagePickup>(kByTheFire).Setup();
    // The pickup lies underfoot from the start, yet does nothing for 0.9 seconds; by 1.2 seconds
    // it has cost one health.
    game.Run(0.9F);
    EXPECT_EQ(Player().CurrentHealth, Player().MaxHealth) << "still growing";
    game.Run(0.3F);
    EXPECT_EQ(Player().CurrentHealth, Player().MaxHealth - 1);
    // Now that health is missing, the heart that was ignored before is used up at once.
    StandAt(heart.Position());
    game.Run(0.2F);
    EXPECT_EQ(Player().CurrentHealth, Player().MaxHealth);

    // The two flags clear at different times: after 13.5 seconds only the damage one is down, and
    // 13 seconds later the health one is too.
    game.Run(13.5F);
    EXPECT_FALSE(TheRun().isDamagePickupActive);
    EXPECT_TRUE(TheRun().isHealthPickupActive);
    game.Run(13);
    EXPECT_FALSE(TheRun().isHealthPickupActive);
}

TEST(Loot, APlacedShrineSellsItsSkillByDayOnly) {
    Harness game;
    StartDay(game);
    auto& shrine = TheRun().chestPool->TakeAt<DamageTotem>(kClearing);
    shrine.Setup();
    // Read before the sale, so that the rise at the end can only come from what happens in
    // between.
    const float damage = Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Gun_BulletDamage);
    // Held to the end of the test, so in each phase only money and time of day decide whether the
    // shrine sells.
    game.Hold(Control::KeySpace);
    game.Run(1.5F);
    EXPECT_TRUE(shrine.PlayerInRange);
    EXPECT_FALSE(shrine.IsUnlocked) << "too poor";

    // Gives exactly the price, so at night the lack of money no longer explains a refusal.
    for (const ResourcePrice& price : shrine.upgrade->price) TheRun().GetResource(price.resourceType).Add(price.amount);
    game.StartNight();
    game.Run(1.5F);
    EXPECT_FALSE(shrine.IsUnlocked || shrine.areaHighlight->ActiveSelf()) << "shut for the night";

    Cycle().StarNightToDayTransition();
    game.Run(1.5F);
    EXPECT_TRUE(shrine.IsUnlocked);
    EXPECT_EQ(TheRun().Wood->Amount, 0);
    EXPECT_GT(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Gun_BulletDamage), damage);
}

}  // namespace
}  // namespace game::island
