/*
 * Plays whole islands through the test harness and checks the generated map, the day cycle and the
 * buying of tiles. The map tests build islands from a range of seeds and probe them with physics
 * spheres; the others place the character, hold controls or force events, then read the state
 * back. Loops over seeds, devices or outcomes make a new harness for each pass, so nothing carries
 * over. Some checks come straight after a change, before the harness runs again, and depend on
 * seeing that in-between state.
 */
#include "app/camera/CameraRigManager.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Helper.h"
#include "combat/enemies/EnemyManager.h"
#include "content/Layers.h"
#include "content/models/island/Hex.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/plan/FramePlan.h"
#include "engine/ui/Ui.h"
#include "screens/end/GameEndDialog.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/prompts/MapChunkWidget.h"
#include "world/IslandKit.h"
#include "world/map/Scenery.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game::island {
namespace {

constexpr Vec3 kEastTile{13.86F, 0, 0};
/// On the start piece, within reach of that tile only.
constexpr Vec3 kByEastTile{8.5F, 0, 0};

// Needs a night in progress. It waits for a living enemy, empties the waves so that no more
// follow, and kills those present. It returns as soon as IsDay is true, which is at the start of
// dawn and not yet at the next day.
void ClearTheNight(Harness& game) {
    ASSERT_TRUE(game.RunUntil([] { return !TheRun().enemyManager->aliveEnemies.empty(); }));
    TheRun().enemyManager->enemyWaves.clear();
    TheRun().enemyManager->ForceKillAllEnemies();
    ASSERT_TRUE(game.RunUntil([] { return Cycle().IsDay; }));
}

TEST(Island, EverySeedFillsEveryCellAndPricesByDistance) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Every tenth seed plays with the Fresh profile, whose first piece must be the tutorial
        // chunk; the other profile must not get that piece.
        Harness game({.seed = seed, .profile = seed % 10 == 0 ? Profile::Fresh : Profile::Starter});
        ASSERT_TRUE(game.RunUntil([] { return Game::Current() && !Map().SpawnedMapChunks.empty(); }));
        // A centre cell with five hexagonal rings round it makes 1 + 6 + 12 + 18 + 24 + 30 = 91.
        ASSERT_EQ(Map().gridItems.size(), 91U);
        ASSERT_EQ(Map().Tiles().size(), 91U) << "seed " << seed;
        EXPECT_EQ(Map().SpawnedMapChunks.front() == Map().tutorialChunk, seed % 10 == 0);
        const int increase = App::Database->difficulties.front().MAP_PIECE_PRICE_INCREASE;
        for (const GridItem& cell : Map().gridItems) {
            ASSERT_TRUE(cell.spawnedChunk) << "seed " << seed;
            ASSERT_LT(Distance(cell.spawnedChunk->Position(), cell.position), 0.1F);
            const float d = Length(cell.position);
            // The chapter's increase is taken off first, so that the bands below hold whatever its
            // value. A cell 32 from the centre falls in the "over 27" band and must then cost 18
            // to 20.
            const int price = cell.spawnedChunk->UnlockPrice - increase;
            ASSERT_GE(price, d > 34 ? 21 : d > 27 ? 18 : d > 19 ? 12 : 7);
            ASSERT_LE(price, d > 34 ? 23 : d > 27 ? 20 : d > 19 ? 17 : 8);
        }
    }
}

TEST(Island, NodesAndSpawnPointsAreClearOfCoversAndObstacles) {
    constexpr float kBodyRadius = 0.3F;
    constexpr float kScrapStandDistance = 1.7F;
    const LayerMask walls = MaskOf(Constants::LOCKED_CHUNK, content::layers::kCoast);
    const LayerMask solids = MaskOf(Constants::WOOD, Constants::ROCK, content::layers::kProp);
    std::vector<Collider*> found;
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        Harness game({.seed = seed, .profile = seed == 1 ? Profile::Fresh : Profile::Starter});
        game.StartRun();
        game.Run(0.5F);
        // Tries twelve directions, 30 degrees apart, with a body-sized sphere at the stand
        // distance. One blocked direction is enough to fail, since the character may come from any
        // side.
        const auto roomToWork = [&](Vec3 node, float standDistance, LayerMask layers) {
            for (int turn = 0; turn < 360; turn += 30) {
                Physics::OverlapSphere(node + content::hex::Polar(float(turn), standDistance, 0.5F), kBodyRadius, found,
                                       layers);
                if (!found.empty()) return false;
            }
            return true;
        };
        // All contents are switched on before the first probe, because an obstacle on a
        // neighbouring tile can reach over the border.
        for (const UnlockableChunk* tile : Map().Tiles()) tile->content->SetActive(true);
        for (const UnlockableChunk* tile : Map().Tiles()) {
            SCOPED_TRACE(tile->gameObject->Parent()->name);
            seen.insert(tile->gameObject->Parent()->name);
            // The tile's own cover is off while its nodes and loot spots are probed, as it would
            // be once the tile is bought. The neighbours' covers stay, so a node too close to a
            // locked neighbour still fails.
            tile->lockedCollider->SetEnabled(false);
            for (const ResourceBehaviour* node : tile->resourceBehaviours) {
                EXPECT_TRUE(roomToWork(node->Position(), node->HarvestingStandDistance(), walls | solids));
            }
            for (const GameObject* spot : tile->chestSpawnPoints) {
                // Tiles that start unlocked are exempt from this check.
                EXPECT_TRUE(tile->IsUnlocked || roomToWork(spot->Position(), kScrapStandDistance, walls));
            }
            // Puts the cover back to match the lock state, so that the next tile is probed against
            // the right walls.
            tile->lockedCollider->SetEnabled(!tile->IsUnlocked);
            ASSERT_FALSE(tile->enemySpawnPoints.empty() || tile->chestSpawnPoints.empty());
            for (const auto& points : {tile->enemySpawnPoints, tile->chestSpawnPoints}) {
                for (const GameObject* point : points) {
                    // Only solids count here: a spawn point under a cover is fine, one inside a
                    // tree or a rock is not.
                    Physics::OverlapSphere(point->Position() + kUp * 0.5F, kBodyRadius, found, solids);
                    EXPECT_TRUE(found.empty()) << point->name;
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), 16U) << "four camps, nine mood pieces and three kinds of filler";
}

/// Floods the tile from its loot spot with a body a little wider than the character, and counts the sides it reaches.
int SidesThatLeadToTheLoot(const UnlockableChunk& tile) {
    constexpr float kStep = 0.2F;
    constexpr float kBodyRadius = 0.5F;
    const LayerMask solids = MaskOf(Constants::WOOD, Constants::ROCK, content::layers::kProp);
    const Vec3 start = tile.chestSpawnPoints.front()->LocalPosition();
    std::set<std::pair<int, int>> seen;
    // Grid steps from the loot spot, not world units: {5, 0} is 1 unit along the tile's own x
    // axis. The flood ends because places outside the hexagon are dropped.
    std::vector<std::pair<int, int>> open = {{0, 0}};
    std::set<int> sides;
    std::vector<Collider*> found;
    while (!open.empty()) {
        const auto [x, z] = open.back();
        open.pop_back();
        const Vec3 place = start + Vec3{float(x), 0, float(z)} * kStep;
        // The cell is marked as seen before it is tested, so a rejected cell is not probed again
        // from its other neighbours.
        if (!seen.emplace(x, z).second || content::hex::Inset(place) < kBodyRadius) continue;
        Physics::OverlapSphere(tile.gameObject->TransformPoint(WithY(place, 0.5F)), kBodyRadius, found, solids);
        if (!found.empty()) continue;
        // Well away from the corners, where the covers on either side would be in the way.
        for (int side = 0; side < 6; ++side) {
            // Turns the place so that the side in question faces +z, which lets one test serve all
            // six sides. Side 2, for example, is turned by -120 degrees.
            const Vec3 seenFromSide = Yaw(-60 * float(side)) * place;
            if (seenFromSide.z > 3.2F && std::abs(seenFromSide.x) < 1.9F) sides.insert(side);
        }
        open.insert(open.end(), {{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}});
    }
    return int(sides.size());
}

TEST(Island, NoLandmarkBarsTheSideThatItsTileWasBoughtFrom) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Harness game({.seed = seed});
        game.RunToPreRun();
        for (const MapChunk* piece : Map().SpawnedMapChunks) {
            // The order of the two tests matters: starting pieces are skipped before their name is
            // recorded, so only pieces that have to be bought are counted. Each name is flooded
            // once, however many seeds produce it.
            if (piece->unlockedByDefault || !seen.insert(piece->gameObject->name).second) continue;
            for (const UnlockableChunk* tile : piece->UnlockableChunks) {
                tile->content->SetActive(true);
                EXPECT_EQ(SidesThatLeadToTheLoot(*tile), 6) << piece->gameObject->name;
            }
        }
    }
    // The sixteen kinds of the test above less the four camps.
    EXPECT_EQ(seen.size(), 12U);
}

TEST(Island, PathsAvoidTreesThatAreHiddenOrStillGrowing) {
    Harness game;
    StartDay(game);
    UnlockableChunk& tile = **std::ranges::find_if(Map().Tiles(), [](const UnlockableChunk* each) {
        return !each->IsUnlocked && !each->resourceBehaviours.empty();
    });
    const Vec3 node = tile.resourceBehaviours.front()->Position();
    EXPECT_TRUE(BlocksPaths(node));
    // Rescans while the tile is still locked and its content hidden, to show that a rescan does
    // not open the place under the tree.
    Map().LocalRescan(node, 8);
    EXPECT_TRUE(BlocksPaths(node)) << "hidden";
    Buy(tile);
    // No frame has run since the purchase, so the tree has not started to grow when this rescan
    // happens.
    Map().LocalRescan(node, 8);
    EXPECT_TRUE(BlocksPaths(node)) << "at scale 0";
    // The counterpart to the checks above: the bought tile has become walkable where no tree
    // stands.
    EXPECT_FALSE(BlocksPaths(tile.enemySpawnPoints.front()->Position()));
}

TEST(Island, CoversAndTheCoastStopTheCharacter) {
    Harness game;
    StartDay(game);
    EXPECT_LT(Distance(Flat(Player().Position()), {0, 0, -2}), 0.1F);
    // Moves the character to that z on the centre line, walks north for 1.2 seconds and returns
    // the z reached. A result close to the start means that something stood in the way.
    const auto walkNorthFrom = [&](float z) {
        StandAt({0, 0, z});
        game.Hold(Control::KeyW);
        game.Run(1.2F);
        game.Release(Control::KeyW);
        return Player().Position().z;
    };
    EXPECT_NEAR(walkNorthFrom(11), 11.6F, 0.3F);
    Buy(TileAt({0, 0, 16}));
    // The content is hidden so that only a cover or the coast can stop the walk, not a landmark on
    // the tile.
    TileAt({0, 0, 16}).content->SetActive(false);
    EXPECT_GT(walkNorthFrom(11), 12.5F);
    Buy(TileAt({0, 0, 40}));
    TileAt({0, 0, 40}).content->SetActive(false);
    // This tile is at the island's rim. Its cover is gone, so what stops the character at about
    // 43.6 is the coast.
    EXPECT_NEAR(walkNorthFrom(43), 43.6F, 0.3F);
    EXPECT_NEAR(Player().Position().y, 0, 0.1F);
}

TEST(Island, SceneryInTheWayFadesAndComesBack) {
    // Has no end condition of its own: it returns after the first island with the big tree, and
    // the assertion ends it if seeds 1 to 9 have none.
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 10U) << "no island had the big tree";
        Harness game({.seed = seed});
        StartDay(game);
        // Inactive objects are searched too, since the tree may stand on a tile that is still
        // locked.
        const auto* big = Map().spawnedChunksHolder->GetInChildren<BigTreeVisuals>(Search::IncludeInactive);
        if (!big) continue;
        BuyEveryTile(game);

        StandAt(big->Position() + kForward * 3.F);
        EXPECT_TRUE(game.RunUntil([&] { return big->cutoff->ActiveSelf(); }, 3));
        // The leaves are no longer drawn but still cast their shadow, so the ground does not
        // brighten when the crown goes.
        EXPECT_EQ(big->leafes->shadows, ShadowMode::ShadowsOnly);

        const auto& small = *Camp().GetInChildren<WoodResourceBehaviour>();
        // Held by reference, so the later checks read the opacity as it changes.
        const Material& crown = small.treeModel->Get<MeshRenderer>()->material;
        StandAt(small.Position() + kForward * 2.4F);
        game.Run(0.1F);
        EXPECT_EQ(crown.opacity, 0.5F);
        StandAt({0, 0, -2});
        game.Run(3);
        EXPECT_EQ(crown.opacity, 1);
        EXPECT_EQ(big->leafes->shadows, ShadowMode::On);
        return;
    }
}

TEST(Island, TheNightViewShowsTheGunsRangeAndStaysCheapWithEveryTileBought) {
    Harness game;
    StartDay(game);
    BuyEveryTile(game);
    game.StartNight();
    TheRun().enemyManager->enemyWaves.clear();
    TheRun().enemyManager->ForceKillAllEnemies();
    // The two calls above are the ones that lead to dawn in ClearTheNight, so the night is started
    // again and its waves emptied once more before anything is measured.
    Cycle().StartNight();
    TheRun().enemyManager->enemyWaves.clear();
    game.Run(5);
    for (int turn = 0; turn < 360; turn += 45) {
        const Vec3 edge = Player().Position() + content::hex::Polar(float(turn), PlayerBehaviour::ViewRange(), 1.2F);
        EXPECT_TRUE(Helper::IsVector3OnScreen(edge, *TheRun().CameraRigManager->Camera)) << turn;
    }
    FramePlan plan;
    DrawStats worst;
    for (const Vec3& place : content::hex::Ring(2)) {
        StandAt(place + content::hex::Corner(3));
        game.Run(1);
        plan.Prepare();
        // Keeps each maximum by itself; the two worst figures may come from different places.
        worst = {std::max(worst.drawCalls, plan.Stats().drawCalls), std::max(worst.triangles, plan.Stats().triangles)};
    }
    EXPECT_LE(worst.drawCalls, 55);
    EXPECT_LE(worst.triangles, 45000);
}

TEST(DayAndNight, ADayLeadsThroughDuskNightAndDawnToALongerDay) {
    Harness game;
    game.RunToPreRun();
    std::vector<std::string> phases;
    std::vector<double> times;
    // Records the cycle's state at the moment of each event. The name is captured by value because
    // the parameter is gone by the time the event fires.
    const auto note = [&](Event<>& event, const char* name) {
        event.Subscribe(&Cycle(), [&phases, &times, name] {
            phases.push_back(fmt::format("{} {} {:.0f}h {}", name, Cycle().DayIndex, Cycle().DayTimer, Cycle().IsDay));
            times.push_back(Time::Now());
        });
    };
    note(Cycle().OnDayStarted, "day");
    note(Cycle().OnDayToNightTransitionStarted, "dusk");
    note(Cycle().OnNightStarted, "night");
    note(Cycle().OnNightToDayTransitionStarted, "dawn");
    // Starts only after the subscriptions, or the first "day" would be missed.
    game.StartRun();

    ASSERT_TRUE(game.RunUntil([&] { return phases.size() == 3; }, 70));
    EXPECT_EQ(Cycle().directionalLight->color, Cycle().nightPreset.sunlightColor);
    ClearTheNight(game);
    ASSERT_TRUE(game.RunUntil([&] { return phases.size() == 6; }, 70));
    // IsDay turns false at dusk and true at dawn, while DayIndex moves on only when the new day
    // starts: dawn still belongs to day 0.
    EXPECT_EQ(phases, (std::vector<std::string>{"day 0 6h true", "dusk 0 21h false", "night 0 24h false",
                                                "dawn 0 0h true", "day 1 6h true", "dusk 1 21h false"}));
    // Entries 0 and 1 are the first day and its dusk, entries 4 and 5 the second. The second day
    // lasts 4 seconds longer.
    EXPECT_NEAR(times[1] - times[0], 52.5, 0.05);
    EXPECT_NEAR(times[5] - times[4], 56.5, 0.05);
}

TEST(DayAndNight, ThePoorAreGivenSoulsOnTheDayThatTeachesBuying) {
    Harness game;
    StartDay(game);
    // Sets the index one lower because StartDay moves on to the next day, then returns only what
    // was added to the purse.
    const auto giftTo = [](int souls, int day) {
        TheRun().Souls->Amount = souls;
        Cycle().DayIndex = day - 1;
        Cycle().StartDay();
        return TheRun().Souls->Amount - souls;
    };
    EXPECT_EQ(giftTo(7, 1), 0) << "already taught";
    std::erase(App::gameSaveData.completedTutorials, Constants::ChunkUnlockTutorial);
    // With the tutorial still open, 7 souls become 9 on day 1, while 8 souls get nothing, and
    // neither do 7 on day 2.
    EXPECT_EQ(giftTo(7, 1), 2);
    EXPECT_EQ(giftTo(8, 1), 0);
    EXPECT_EQ(giftTo(7, 2), 0);
}

TEST(DayAndNight, TheLastDawnWinsUnlessTheRunIsAlreadyLost) {
    for (const bool lost : {false, true}) {
        Harness game;
        game.StartNight();
        const int lastNight = int(TheRun().difficultyManager->GetNightsDatabaseByDifficultyIndex().size()) - 1;
        int wins = 0;
        Cycle().OnGameWin.Subscribe(&Cycle(), [&] { ++wins; });
        ClearTheNight(game);
        // Set during dawn, so the transition already under way ends as the last one. The run then
        // stops 0.3 seconds short of its end, leaving a moment in which the player can still die.
        Cycle().DayIndex = lastNight;
        game.Run(Cycle().dayPreset.transitionDuration - 0.3F);
        if (lost) Player().TakeDamage(Player().MaxHealth, true);
        game.Run(1);
        EXPECT_EQ(wins, lost ? 0 : 1);
        EXPECT_EQ(TheRun().UIManager->GetDialog<GameEndDialog>()->Won(), !lost);
        EXPECT_FALSE(TheRun().InGameplay);
        EXPECT_EQ(Cycle().DayIndex, lastNight);
    }
}

TEST(Tiles, AHoldBuysOneOnEachDevice) {
    for (const Device device : {Device::Keyboard, Device::Gamepad, Device::Touch}) {
        Harness game;
        if (device == Device::Gamepad) game.ConnectGamepad();
        StartDay(game);
        if (device == Device::Touch) game.Tap(Vec2{2, 300});
        const UnlockableChunk& tile = TileAt(kEastTile);
        // One soul more than the price, so the balance of 1 checked later proves that the tile was
        // charged exactly once.
        TheRun().Souls->Add(tile.UnlockPrice + 1);
        StandAt(kByEastTile);
        game.Run(1.5F);
        if (device == Device::Touch) {
            const auto& button = *TheRun().UIManager->GetDialog<PlayerInfoDialog>()->collectResourceButton;
            // No touch-up follows, so the finger stays on the button like a held key.
            game.Push({.kind = DeviceEvent::Kind::TouchDown,
                       .value = Harness::ScreenPoint(*button.gameObject->Find("CollectButton"))});
        } else {
            game.Hold(device == Device::Gamepad ? Control::PadSouth : Control::KeySpace);
        }
        // The hold must last more than 0.4 seconds and at most 0.6. It then goes on for another
        // half second, to show that it does not pay again.
        game.Run(0.4F);
        EXPECT_FALSE(tile.IsUnlocked);
        game.Run(0.2F);
        EXPECT_TRUE(tile.IsUnlocked) << int(device);
        game.Run(0.5F);
        EXPECT_EQ(TheRun().Souls->Amount, 1);
        EXPECT_FALSE(tile.lockedObject->ActiveSelf() || tile.mapChunkWidget);
        EXPECT_EQ(tile.content->LocalScale(), kOne);
        EXPECT_EQ(TheRun().coinsUnlockedMap, 0) << "the first day pays nothing";
        game.Hold(Control::KeyD);
        // Starts 5.36 from the tile's centre, so getting within 3.5 means passing x = 10.36, where
        // the cover used to be.
        EXPECT_TRUE(game.RunUntil(
            [&tile] { return Distance(TheRun().playerBehaviour->Position(), tile.Position()) < 3.5F; }, 3));
    }
}

TEST(Tiles, NoneIsSoldToThePoorOrTheImpatientOrAtNightOrAfterTheRun) {
    Harness game;
    StartDay(game);
    const UnlockableChunk& tile = TileAt(kEastTile);
    StandAt(kByEastTile);
    game.Run(1.5F);
    // The extra step after the release lets the game see the key go up before the next hold
    // begins.
    const auto holdFor = [&](float seconds) {
        game.Hold(Control::KeySpace);
        game.Run(seconds);
        game.Release(Control::KeySpace);
        game.Step();
        return tile.IsUnlocked;
    };
    TheRun().Souls->Add(tile.UnlockPrice - 1);
    EXPECT_FALSE(holdFor(1));
    TheRun().Souls->Add(1);
    // The full price is there now, but two holds of 0.4 seconds must not add up to one of 0.8.
    EXPECT_FALSE(holdFor(0.4F) || holdFor(0.4F));

    game.StartNight();
    EXPECT_FALSE(tile.mapChunkWidget);
    EXPECT_FALSE(holdFor(1));

    ClearTheNight(game);
    game.Run(1);
    // The offer has to be back first; otherwise the refusal below could come from a missing widget
    // and not from the lost run.
    ASSERT_TRUE(tile.mapChunkWidget);
    Player().TakeDamage(Player().MaxHealth, true);
    EXPECT_FALSE(holdFor(1));
}

}  // namespace
}  // namespace game::island
