/*
 * Boots the game through Harness, plays it by key presses or direct calls, and checks what its
 * services leave behind: analytics lines, ad callbacks, toasts, rotated files and rewards. Harness
 * comes first in each test, because the managers and preferences used afterwards belong to the
 * game it sets up. The analytics tests act first and read later: Written flushes and loads a file,
 * and ExpectInOrder walks through the text for the expected pieces. The ad, gift and offline
 * reward tests depend on game time or a shifted platform clock instead of real waiting.
 */
#include <gtest/gtest.h>

#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/run/Game.h"
#include "app/services/AdCard.h"
#include "app/services/AdsManager.h"
#include "app/services/AnalyticsManager.h"
#include "app/services/PlatformHelpers.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/platform/AdProvider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RotatingFile.h"
#include "engine/ui/Ui.h"
#include "support/Harness.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

// The flush request comes first, since lines may still be held in memory when a test wants to read
// them. A file that cannot be read gives an empty string, so a check that some text is absent
// would also pass on it; pair such a check with one that expects text.
std::string Written(const Harness& harness, const char* file) {
    Engine::Current().OnFlushRequested.Raise();
    return ReadFile(harness.DataFolder() / file).value_or("");
}

// Each search starts where the last match began, not behind it, so neighbouring pieces may
// overlap, but the same piece listed twice matches one spot. ASSERT_NE leaves only this helper on
// a miss, and the calling test goes on.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> pieces) {
    size_t at = 0;
    for (const char* piece : pieces) {
        at = text.find(piece, at);
        ASSERT_NE(at, std::string::npos) << piece << " in\n" << text;
    }
}

TEST(Analytics, APlayedRunLeavesItsEventsInBothFiles) {
    Harness harness;
    // Clicked straight after boot, this event is expected in the game file as "Too Early" but not
    // in the app file, where names are written without spaces.
    AnalyticsManager::instance->OnButtonClick("Too Early");
    harness.StartNight();
    Game::Current()->Wood->Add(2);
    AnalyticsManager::instance->OnPopupShow("Two Words");
    // The damage is meant to kill, so that the run is lost; the 15 seconds after it give the
    // closing events time to be written.
    Game::Current()->playerBehaviour->TakeDamage(99, true);
    harness.Run(15);

    const std::string app = Written(harness, "app-analytics.jsonl");
    EXPECT_EQ(app.find("TooEarly"), std::string::npos);
    ExpectInOrder(
        app,
        {R"("property":"first_open_version")", R"("event":"SessionStart")", R"("splash_to_home")",
         R"("level_start","parameters":{"level_id":"11","level_retry":"0","game_mode":"Main","difficult":"Easy"}})",
         R"("wave_start_day","parameters":{"level":"11","wave":"0"})", R"("wave_start_night")",
         R"({"currency_type":"wood","change_type":"Earn","change_value":"2","change_reason":"Earn"})",
         R"({"ui_name":"TwoWords"})", R"("ingame_die")", R"("property":"soft")", R"("level_lose")",
         R"("level_end","parameters":{"level_id":"11","result":"Lose","ingame_action_count":"0",)",
         R"("game_count","parameters":{"value":"1"})"});
    ExpectInOrder(
        Written(harness, "game-analytics.jsonl"),
        {"ui_name=Too Early;", "level_id=11;level_retry=0;game_mode=Main;difficult=Easy;", R"("progression":"started")",
         "ui_name=Two Words;", R"("progression":"failed")", R"({"level_retry":"11","character":"0","result":"Lose",)"});

    harness.Restart();
    harness.Restart();  // with the dependency check still under way
    harness.StartRun();
    // The app file keeps growing across restarts. Cutting off as many characters as were read
    // before leaves just the new events, so the retry count must now be 1 and the first-open
    // property must not appear again.
    const std::string later = Written(harness, "app-analytics.jsonl").substr(app.size());
    EXPECT_NE(later.find(R"("level_retry":"1")"), std::string::npos);
    EXPECT_EQ(later.find("first_open_version"), std::string::npos);
}

TEST(Analytics, ShoppingTheTutorialAndAWinReportFromTheirScreens) {
    using enum Control;
    Harness harness({.profile = Profile::Fresh});
    harness.RunToPreRun();
    // Enough coins for each purchase below, so that no key press ends at a price the player cannot
    // pay.
    App::gameSaveData.collectedCoins = 100000;
    // The pause after each key lets the screen react before the next key arrives; the sequences
    // below depend on the focus each press leaves behind.
    const auto press = [&harness](std::initializer_list<Control> keys) {
        for (const Control key : keys) {
            harness.Press(key);
            harness.Run(0.3F);
        }
    };
    press({KeyQ, KeyQ, KeyEnter});  // the free pack
    // Lets the ad play to its end, without which the rewarded events expected below would not be
    // written.
    harness.Run(AdCard::kSeconds);
    press({KeyE, KeyRight, KeyEnter, KeyTab, KeyEnter, KeyEscape});  // a character, and one of its levels
    press({KeyEnter, KeyTab, KeyEnter, KeyEscape, KeyQ});            // one of the gun's
    harness.StartRun();
    harness.Hold(KeyD);
    harness.Run(2);
    Game::Current()->dayNightManager->WinGame();

    // Kept in a named string because the list below holds only a pointer to its characters.
    const std::string bought =
        R"("unlock_item","parameters":{"item_name":")" + App::Database->characters[1].displayName;
    ExpectInOrder(
        Written(harness, "app-analytics.jsonl"),
        {R"({"ui_name":"SHOP"})", R"({"ui_name":"IAP_)", R"("ShowAds","parameters":{"adsType":"Video"})",
         R"("ad_rv_click","parameters":{"location":"Shop","button_name":"FreeCoin"})", R"("property":"soft")",
         R"("rv_watched")", R"("soft_consumed")", bought.c_str(), R"("upgrade_character_count")", R"("popup_close")",
         R"("upgrade_item_count")", R"("tutorial_start","parameters":{"tutorial_name":"MovementTutorial"})",
         R"("tutorial_end")", R"("level_win","parameters":{"level_id":"0","level_retry":"0",)", R"("result":"Win")"});
}

// The game is not booted, so RotatingFile is tested alone. A directory already bears the name
// "blocked", which keeps a file of that name from being opened. Each file gets 2500 lines of 1000
// characters, at least 2.5 million bytes. The rotated "open.1" must end within 20000 bytes below
// kLargest, and the 2500 failed appends must add up to one error.
TEST(Analytics, FilesRotateAndOneThatCannotBeWrittenCostsOneError) {
    Harness harness({.bootGame = false});
    const auto folder = harness.DataFolder();
    std::filesystem::create_directory(folder / "blocked");
    for (const char* name : {"open", "blocked"}) {
        RotatingFile file(folder / name);
        for (int i = 0; i < 2500; ++i) file.AppendLine(std::string(1000, 'x'));
    }
    EXPECT_LE(std::filesystem::file_size(folder / "open"), RotatingFile::kLargest);
    EXPECT_NEAR(double(std::filesystem::file_size(folder / "open.1")), RotatingFile::kLargest - 1e4, 1e4);
    EXPECT_EQ(std::exchange(harness.errors, {}).size(), 1U);
}

TEST(Advertisements, WatchingRewardsAndEachDeviceClosesEarlyWithoutTouchingTheScreenBeneath) {
    Harness harness;
    harness.RunToPreRun();
    const AdCard& ad = *App::CoroutineManager->gameObject->Parent()->GetInChildren<AdCard>();
    // Each ending pairs an action with the exact text the callbacks must leave. Playing to the end
    // gives the reward and then the close; the three early ways out give the close alone. Since
    // the callbacks append, a repeated or misplaced call shows up too.
    const std::pair<Callback, const char*> endings[] = {{[&] { harness.Run(AdCard::kSeconds); }, "reward close "},
                                                        {[&] { harness.Press(Control::KeyEscape); }, "close "},
                                                        {[&] { harness.Press(Control::PadSouth); }, "close "},
                                                        {[&] { harness.Tap(*ad.closeButton->gameObject); }, "close "}};
    for (const auto& [end, expected] : endings) {
        std::string heard;
        AdsManager::instance->ShowRewardVideo(
            "Shop", "FreeCoin", [&] { heard += "reward "; }, [&] { heard += "close "; });
        harness.Run(0.5F);
        ASSERT_TRUE(ad.card->ActiveSelf());
        end();
        harness.Run(1);
        EXPECT_EQ(heard, expected);
        // The key, button or tap that closed the ad must not also have started a run on the screen
        // below it.
        EXPECT_FALSE(Game::Current()->InGameplay);
    }
    const std::string log = Written(harness, "log.txt");
    ExpectInOrder(log, {"LogEvent: ad_rv_click--data : location=Shop;button_name=FreeCoin;", "ad_rv_success",
                        "CloseAds", "TrackingEvent:ad_rv_skip"});
    EXPECT_EQ(log.find("Tq4Wn8"), std::string::npos) << "the key is never logged";
    // Four ads were opened but only the first was watched to its end, so the stored count is 1.
    EXPECT_EQ(Use<Preferences>().GetInt("rewardadsWatced"), 1);
}

TEST(Advertisements, FailedLoadsBackOffAndOnlyAndroidIsTold) {
    // The network is cut before boot, so that even the first load fails, at second 0.
    Harness harness({.beforeBoot = [] { Use<Platform>().networkReachable = false; }});
    std::vector<int> failedAt;
    std::string toast;
    Use<AdProvider>().OnLoadFailed.Subscribe(&Use<Platform>(),
                                             [&](const std::string&) { failedAt.push_back(int(Time::Now())); });
    Use<Platform>().OnToast.Subscribe(&Use<Platform>(), [&](const std::string& text) { toast += text; });
    harness.RunToPreRun();
    App::ResumeGame();
    harness.Run(195);
    // The gaps are 2, 4, 8, 16, 32, 64 and 64 seconds: the wait doubles until it reaches 64 and
    // stays there. The run of 195 seconds ends before another failure would be due at 254.
    EXPECT_EQ(failedAt, (std::vector{0, 2, 6, 14, 30, 62, 126, 190}));

    for (const PlatformKind kind : {PlatformKind::Linux, PlatformKind::Android}) {
        Use<Platform>().kind = kind;
        // The reward callback fails the test if it is called at all. Toast texts are joined over
        // both rounds, so the final comparison also shows that Linux added none.
        AdsManager::instance->ShowRewardVideo("Shop", "FreeCoin", [] { FAIL(); });
        harness.Step();
    }
    EXPECT_EQ(toast, "No ad available!");
}

TEST(PlatformHelpers, GiftsAndTheOfflineRewardGoByTheStoredDate) {
    Harness harness;
    harness.Step();
    // Moves the platform's clock forward without running any frames, so hours pass at once.
    const auto wait = [](double hours) {
        Use<Platform>().startTicks += int64_t(hours * 3600 * Platform::kTicksPerSecond);
    };
    auto& offline = OfflineManager::getInstance();
    offline.Init();
    // Waits add up on the clock: after the first Init the calls come at 1.5, 4, 7.4 and 16.4
    // hours. That first Init, made before any wait, gives the later ones a point to count from.
    for (const auto& [hours, reward] : {std::pair{1.5, 100}, {2.5, 100}, {3.4, 150}, {9.0, 200}}) {
        wait(hours);
        offline.Init();
        EXPECT_EQ(offline.offlineReward, reward) << hours;
    }
    GiftManager::instance->GetGift();
    // Thirteen hours after the gift the count still reads 4; after a second wait, 26 hours in all,
    // it reads 5.
    for (const int left : {4, 5}) {
        wait(13);
        GiftManager::instance->OnFirstFrame();
        EXPECT_EQ(GiftManager::instance->countAds, left);
    }
}

}  // namespace
}  // namespace game
