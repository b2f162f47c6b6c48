/*
 * Checks how a run ends, what it pays and unlocks, and how pausing behaves during it. The RunEnd
 * tests set the loot with EndRun, wait for the tally and compare the end dialog and the stored
 * record with kLooted plus a reward for each night. They also make sure that a result is paid
 * once, even if the game is left or more results follow. The RunKeys tests press keys and send
 * device events, watching the pause menu, the skill tree and App::Paused().
 */
#include "app/frame/Constants.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/MenuTestKit.h"
#include "world/daynight/DayNightManager.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game::menu_tests {
namespace {
using enum Control;

// The same three amounts that EndRun sets, 327 together; a change to one has to be made in the
// other.
constexpr int kLooted = 7 + 20 + 300;

/// Ends a run that has looted kLooted coins on the given day.
void EndRun(bool won, int dayIndex) {
    Game& run = *Game::Current();
    run.coinsFromChest = 7;
    run.coinsUnlockedMap = 20;
    run.coinsFromEnemies = 300;
    run.dayNightManager->DayIndex = dayIndex;
    if (won) {
        run.dayNightManager->WinGame();
    } else {
        // A blow of the full MaxHealth, enough to end the run as a loss.
        run.playerBehaviour->TakeDamage(run.playerBehaviour->MaxHealth, true);
    }
}

// Read from the current run, so it is only meaningful while that run exists.
int NightReward() { return Game::Current()->difficultyManager->GetNightCoinsReward(); }

TEST(RunEnd, PaysAndUnlocksByHowTheRunWent) {
    struct Case {
        bool won;
        int dayIndex;
        int highestChapter;
        bool hasAnotherSkill;
        int paidNights;
        bool getsSkill;
        int highestAfter;
    };
    // A loss pays as many nights as its day index, and none at -1, while a win at index 4 pays 5.
    // A loss at index 3 gives the skill only if the record has no other, but a win gives it either
    // way. A win in chapter 0 raises the highest chapter from 0 to 1 and leaves a 2 as it is.
    const Case cases[] = {{false, -1, 0, false, 0, false, 0}, {false, 2, 0, false, 2, false, 0},
                          {false, 3, 0, false, 3, true, 0},   {false, 3, 0, true, 3, false, 0},
                          {true, 4, 0, true, 5, true, 1},     {true, 4, 2, false, 5, true, 2}};
    for (const Case& each : cases) {
        // The distance from the start of the array is the index of the case, which names it in a
        // failure.
        SCOPED_TRACE(&each - cases);
        Harness game;
        ArriveWithNothingBought(game, 10, [&] {
            Save().unlockedDifficultyIndex = each.highestChapter;
            if (each.hasAnotherSkill) Save().unlockedSkills = {Character(5)->specialSkillConfig.title};
        });
        game.StartRun(0);
        EndRun(each.won, each.dayIndex);
        ASSERT_TRUE(game.RunUntil(TallyOver, 10));

        const GameEndDialog& end = Get<GameEndDialog>();
        // The second case, for instance, shows 327 + 2 * NightReward() in the dialog and stores 10
        // more, the coins held beforehand.
        const int total = kLooted + each.paidNights * NightReward();
        EXPECT_EQ(end.totalCoinsCollectedText->GetText(), std::to_string(total));
        EXPECT_EQ(end.fromUnlockedMapText->GetText(), "20");
        EXPECT_EQ(Stored().collectedCoins, 10 + total);
        EXPECT_EQ(Stored().newUnlockedSkillName, each.getsSkill ? Character(0)->specialSkillConfig.title : "");
        EXPECT_EQ(end.characterSkillRect->Running(), each.getsSkill);
        EXPECT_EQ(Stored().unlockedDifficultyIndex, each.highestAfter);
        EXPECT_EQ(end.difficultyUnlockedObject->ActiveSelf(), each.highestAfter != each.highestChapter);
    }
}

TEST(RunEnd, AWinStandsAndPaysOnceWhateverFollows) {
    Harness game;
    ArriveWithNothingBought(game, 0);
    game.StartRun(0);
    EndRun(true, 4);
    game.Press(KeyP);
    game.Press(KeyTab);
    EXPECT_FALSE(Get<PauseDialog>().Opened() || Get<UpgradeDialog>().Opened());
    // A death and a second win after the first win: neither may overturn the result nor pay again.
    EndRun(false, 4);
    EndRun(true, 4);
    ASSERT_TRUE(game.RunUntil(TallyOver, 10));
    for (const Control key : {KeyP, KeyP, KeyTab, KeyTab, KeyEscape}) game.Press(key);
    EXPECT_TRUE(App::Paused());
    EXPECT_TRUE(Get<GameEndDialog>().Won());
    EXPECT_EQ(Stored().collectedCoins, kLooted + 5 * NightReward());
}

TEST(RunEnd, LeavingDuringTheTallyLosesNothingAndPaysNothingTwice) {
    for (const bool quits : {true, false}) {
        SCOPED_TRACE(quits);
        Harness game;
        ArriveWithNothingBought(game, 0);
        game.StartRun(0);
        EndRun(true, 4);
        // Taken now, because the restart below ends the run that NightReward() reads.
        const int total = kLooted + 5 * NightReward();
        const auto expectPaidOnce = [total] {
            EXPECT_EQ(Stored().collectedCoins, total);
            EXPECT_EQ(Stored().unlockedDifficultyIndex, 1);
            EXPECT_EQ(Stored().unlockedSkills.size(), 1U);
        };
        game.Run(0.5F);
        if (quits) {
            game.Restart();
            game.RunToMenu();
        } else {
            game.Push({DeviceEvent::Kind::Background});
            game.Step();
            // Checked before the game returns to the foreground, so going to the background must
            // be enough to have everything stored.
            expectPaidOnce();
            game.Push({DeviceEvent::Kind::Foreground});
            ASSERT_TRUE(game.RunUntil(TallyOver, 10));
            EXPECT_TRUE(Get<GameEndDialog>().difficultyUnlockedObject->ActiveSelf()) << "the unlocks are still shown";
        }
        expectPaidOnce();
    }
}

TEST(RunKeys, CancelPausesOnlyWithoutAGamepadAndTheBackgroundAlways) {
    Harness game;
    game.StartRun();
    const auto inPauseMenu = [] { return Get<PauseDialog>().Opened() && App::Paused(); };
    game.Press(KeyEscape);
    EXPECT_TRUE(inPauseMenu());
    game.Press(KeyTab);
    EXPECT_FALSE(Get<UpgradeDialog>().Opened());
    game.ConnectGamepad();
    // With a gamepad the first press closes the pause menu, and the second, during play, must not
    // open it again.
    game.Press(PadEast);
    game.Press(PadEast);
    EXPECT_FALSE(App::Paused());
    game.Push({DeviceEvent::Kind::Background});
    game.Push({DeviceEvent::Kind::Foreground});
    game.Step();
    EXPECT_TRUE(inPauseMenu());
}

TEST(RunKeys, TheGameStaysPausedUntilBothTheTreeAndAPauseMenuOverItAreClosed) {
    for (const auto& [first, second] : {std::pair{KeyTab, KeyP}, {KeyP, KeyTab}, {KeyEscape, KeyEscape}}) {
        SCOPED_TRACE(int(first));
        Harness game;
        game.ConnectGamepad();
        game.StartRun();
        game.Press(KeyTab);
        // Losing the gamepad is what brings up the pause menu over the open tree.
        game.Push({.kind = DeviceEvent::Kind::Disconnected, .device = Device::Gamepad});
        game.Step();
        ASSERT_TRUE(Get<UpgradeDialog>().Opened() && Get<PauseDialog>().Opened());
        game.Press(first);
        // Exactly one of the two must remain open after the first key, whichever it closed, and
        // that one keeps the game paused.
        EXPECT_NE(Get<UpgradeDialog>().Opened(), Get<PauseDialog>().Opened());
        EXPECT_TRUE(App::Paused());
        game.Press(second);
        EXPECT_FALSE(App::Paused());
    }
}

TEST(RunKeys, GivingUpBeforeTheHarvestTutorialIsDoneStartsTheRecordAfresh) {
    Harness game({.profile = Profile::Fresh});
    game.StartRun();
    Save().collectedCoins = 50;
    game.Press(KeyP);
    game.Run(0.1F);
    game.Click(*Get<PauseDialog>().giveUpButton->gameObject);
    ASSERT_TRUE(game.RunUntil(TallyOver, 10));
    EXPECT_EQ(Stored().collectedCoins, 0);
}

}  // namespace
}  // namespace game::menu_tests
