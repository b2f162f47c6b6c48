/*
 * Tests what the rest of the game stands on: scene switches, delayed calls, object pools and the
 * check of the data files at start-up. Each test builds a Harness of its own, moves it through
 * simulated time and compares counters, a string of what was heard, or the logged errors. The data
 * test starts the game once for each fault, on a damaged copy of the assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Files.h"
#include "support/Harness.h"

namespace game {
namespace {

TEST(Frame, ASwitchIgnoresASecondAndClearsThePauseSilently) {
    Harness harness;
    harness.RunToPreRun();
    ASSERT_TRUE(App::Paused());
    int changes = 0;
    Use<Scenes>().OnActiveSceneChanged.Subscribe(&Use<Scenes>(), [&] { ++changes; });
    App::Scene->LoadSceneAsync(Constants::MAIN_MENU_SCENE);
    EXPECT_TRUE(App::IsSwitchingScene());
    harness.Run(0.2F);
    // This request falls into the switch under way. Had it been honoured or queued, there would be
    // a second scene change or a current Game at the end.
    App::Scene->LoadSceneAsync(Constants::GAME_SCENE);
    harness.RunToMenu();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Game::Current(), nullptr);
    // The switch began in a paused game, so the scale of 1 shows that the pause did not carry over
    // into the menu.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Frame, DelaysKeepTheirClockOutliveDeactivationAndDieWithTheirOwner) {
    Harness harness;
    harness.RunToPreRun();
    GameObject& sleeper = Harness::Root().AddChild("sleeper");
    GameObject& doomed = Harness::Root().AddChild("doomed");
    std::string heard;
    Async::DelayScaledTime(&sleeper, 1, [&] { heard += "scaled "; });
    Async::Delay(&sleeper, 1, [&] { heard += "real "; });
    Async::Delay(&doomed, 1, [&] { heard += "doomed "; });
    Scene::Ready(&sleeper, [&] { heard += "ready "; });
    // Ready does not call back at once, even though the scene is already running.
    EXPECT_EQ(heard, "");
    // The owner is inactive for the rest of the test, so whatever is heard later comes from a
    // deactivated object.
    sleeper.SetActive(false);
    Destroy(doomed);
    harness.Run(3);
    // Three seconds pass in a paused game: the real delay of 1 second ends, the scaled one has not
    // moved, and the destroyed owner's delay is dropped. After the resume, 1.1 seconds are enough
    // for the scaled one.
    EXPECT_EQ(heard, "ready real ");
    App::ResumeGame();
    harness.Run(1.1F);
    EXPECT_EQ(heard, "ready real scaled ");
}

// The field marks a used member, so that a fresh one can be told from a copy of a used one.
struct Spark : PooledEffect {
    int uses = 0;
};
struct BigSpark : Spark {};

TEST(Frame, APoolHandsOutItsExactClassInOrderAndGrowsPristine) {
    Harness harness({.bootGame = false});
    auto& pool = Harness::Root().AddChild("Sparks").Add<GameObjectPool>();
    // The derived class goes in first, so a search that accepted any kind of Spark would find it
    // before the small ones.
    pool.AddMembers("big", 1, [](GameObject& root) { root.Add<BigSpark>(); });
    pool.AddMembers("small", 2, [](GameObject& root) { root.Add<Spark>(); });
    auto& first = pool.Take<Spark>();
    first.uses = 1;
    EXPECT_EQ(first.gameObject->name, "small");
    EXPECT_NE(&pool.Take<Spark>(), &first);
    // Both small members are out, so this call makes the pool grow: 1 big, 2 small and the new one
    // are the 4 children. Its count is 0 although the first member's was set to 1.
    EXPECT_EQ(pool.Take<Spark>().uses, 0);
    EXPECT_EQ(pool.gameObject->Children().size(), 4U);
    first.Deactivate();
    EXPECT_EQ(&pool.Take<Spark>(), &first);

    // Every member derives from PooledEffect but none is exactly that class, so the result is null
    // and an error is logged.
    EXPECT_EQ(pool.GetSourceObject<PooledEffect>(), nullptr);
    EXPECT_EQ(std::exchange(harness.errors, {}), std::vector<std::string>{"Pool for Sparks not found"});
}

TEST(Frame, FaultyDataStopsTheStartAndNamesTheFileAndField) {
    struct Case {
        const char* file;
        const char* pattern;
        const char* replacement;
        const char* message;
    };
    // The pattern is a regular expression, and the message is a fragment to be found in the first
    // logged error. The values 7.99 and 1.84 lie just under the 8 and 1.85 that a character
    // reaches, which tests the limit closely.
    const Case cases[] = {
        {"characters.json", "portrait_ranger", "nobody", "characters.json: characters[2].icon: no such asset"},
        {"characters.json", "AXE_DAMAGE", "MOVE_SPEED", "characters[0].characterStat: lacks AXE_DAMAGE"},
        {"guns.json", "GUN_STAT_FIRE_RATE", "LUCK", "guns[0].gunStats[1].statName: unknown name \"LUCK\""},
        {"chapters.json", "\"difficultyIndex\": 1", "\"difficultyIndex\": 4", "difficulties[1].difficultyIndex"},
        {"chapters.json", R"("enemyWaves": \[.*\])", "\"enemyWaves\": []", "nightConfigs[0].enemyWaves: needs"},
        {"chapters.json", "\"shambler\", ", "", "nightConfigs[0].enemyWaves[0]: "},
        {"enemies.json", "\\{", "", "enemies.json: "},
        {"Database.json", R"("MAX_HEALTH", "value": 8)", R"("MAX_HEALTH", "value": 7.99)",
         "Database.json: maxCharacterStatValue[0].value: below 8, which ALCHEMIST reaches"},
        {"Database.json", R"("ROCK_HARVEST_SPEED", "value": 1\.85)", R"("ROCK_HARVEST_SPEED", "value": 1.84)",
         "maxCharacterStatValue[5].value: below 1.85, which TINKER reaches"},
        {"Database.json", R"(\{"statName": "AXE_DAMAGE", "value": 26\},)", "",
         "Database.json: maxCharacterStatValue: lacks AXE_DAMAGE"}};
    for (const Case& each : cases) {
        // The process id keeps test processes that run side by side out of each other's folder.
        const std::filesystem::path assets = testing::TempDir() + "emberwake-assets-" + std::to_string(getpid());
        std::filesystem::copy(Harness::GameAssets(), assets, std::filesystem::copy_options::recursive);
        const auto file = assets / "data" / each.file;
        // Only the first match is replaced, so each case holds a single fault at a place that the
        // message can name.
        const std::string faulty = std::regex_replace(ReadFile(file).value(), std::regex(each.pattern),
                                                      each.replacement, std::regex_constants::format_first_only);
        std::ofstream(file) << faulty;
        {
            // The inner block ends the harness before its asset folder is removed.
            Harness harness({.profile = Profile::Fresh, .assetFolder = assets});
            harness.Step();
            EXPECT_EQ(Engine::Current().ExitCode(), 1) << each.message;
            // With no error logged, the empty text makes the search below fail instead of reading
            // from an empty list.
            const std::string error = harness.errors.empty() ? "" : std::exchange(harness.errors, {}).front();
            EXPECT_NE(error.find(each.message), std::string::npos) << error;
        }
        // The next case copies to the same path, and the copy would fail on files that are already
        // there.
        std::filesystem::remove_all(assets);
    }
}

}  // namespace
}  // namespace game
