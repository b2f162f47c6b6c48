/*
 * Plays through the menus five times over, each time with keyboard, mouse, gamepad and touch in
 * turn. Every step names both the control to point at and the gamepad buttons that reach it, and
 * Work picks the one that suits the device. Buttons act from wherever the focus stands, so steps
 * depend on those before them and cannot be reordered freely. The tests then compare the open
 * page, the save and the run with what the step should have caused.
 */
#include "app/frame/Constants.h"
#include "app/services/AdsManager.h"
#include "engine/core/Scenes.h"
#include "screens/MenuTestKit.h"
#include "screens/home/HomeDialog.h"
#include "screens/options/MainOptionsDialog.h"
#include "screens/options/OptionsDialogs.h"
#include "screens/stats/StatsDialog.h"
#include "screens/stats/UpgradableStatWidget.h"

namespace game::menu_tests {
namespace {
using enum Control;

// Lets one list of gamepad buttons serve the keyboard too. A button without an entry, such as
// PadWest, makes at() throw, so a new one needs a key here first.
Control KeyFor(Control pad) {
    static const std::map<Control, Control> keys{{PadSouth, KeyEnter},    {PadEast, KeyEscape}, {PadNorth, KeyTab},
                                                 {PadStart, KeyP},        {PadUp, KeyUp},       {PadDown, KeyDown},
                                                 {PadLeft, KeyLeft},      {PadRight, KeyRight}, {PadLeftShoulder, KeyQ},
                                                 {PadRightShoulder, KeyE}};
    return keys.at(pad);
}

/// Walks the menus with one device alone.
class MenuTour : public testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        if (GetParam() == Device::Gamepad) game.ConnectGamepad();
    }

    /// Pointers press the control; a gamepad presses the buttons, and a keyboard the keys that match them.
    void Work(const GameObject& control, std::initializer_list<Control> buttons) {
        if (GetParam() == Device::Mouse) {
            game.Click(control);
        } else if (GetParam() == Device::Touch) {
            game.Tap(control);
        } else {
            // Pointers ignore the list, so a wrong button sequence shows up only in the keyboard
            // and gamepad runs.
            for (const Control button : buttons) game.Press(GetParam() == Device::Gamepad ? button : KeyFor(button));
        }
        game.Run(0.3F);
    }
    void Work(const Component* control, std::initializer_list<Control> buttons) { Work(*control->gameObject, buttons); }

    Harness game;
};

TEST_P(MenuTour, BuysEquipsAndUpgradesAndItAllSurvivesARestart) {
    ArriveWithNothingBought(game, 100000);
    GamePrepareDialog& screen = PreRun();
    // A running total of what should be left. Each expectation below subtracts a price from it in
    // passing, so the purchases must stay in this order.
    int coins = Save().collectedCoins;

    Work(Named(screen, "TAB_HERO"), {PadLeftShoulder});
    ASSERT_EQ(screen.GamePrepareState(), Page::CharacterSelection);
    Work(Named(screen, Character(3)->displayName), {PadRight, PadRight, PadRight});
    Work(screen.unlockButton, {PadSouth});
    EXPECT_EQ(Save().collectedCoins, coins -= Character(3)->unlockPrice);
    // The same button buys and then submits, so a single press must not do both. Later checks
    // guard the equip and back buttons in the same way.
    ASSERT_EQ(screen.GamePrepareState(), Page::CharacterSelection) << "the press that bought also went on";

    auto& characterStats = Get<CharacterStatsDialog>();
    Work(screen.inspectCharacterStatsButton, {PadNorth});
    ASSERT_TRUE(characterStats.Opened());
    EXPECT_FALSE(screen.Opened());
    Work(characterStats.Rows()[1], {PadUp, PadDown});
    Work(characterStats.unlockButton, {PadSouth});
    // Entry 1 belongs to the row picked above. It is a copy, which the check after the restart
    // uses again.
    const CharacterStat stat = Character(3)->characterStat[1];
    EXPECT_EQ(Save().collectedCoins, coins -= stat.upgradePrice);
    Work(characterStats.backButton, {PadEast});
    ASSERT_TRUE(screen.Opened());
    EXPECT_FALSE(AreYouSureDialog::Showing()) << "the press that left the upgrades also went back";
    ASSERT_EQ(screen.characterSelection->SelectedCharacterConfig, Character(3));

    EXPECT_EQ(screen.characterSelection->equipTextDescription->GetText(), "EQUIP");
    Work(screen.characterSelection->equipButton, {PadRight, PadRight, PadSouth});
    EXPECT_EQ(screen.characterSelection->equipTextDescription->GetText(), "EQUIPPED");
    ASSERT_EQ(screen.GamePrepareState(), Page::CharacterSelection) << "the press that equipped also went on";

    Work(screen.submitButton, {PadSouth});
    ASSERT_EQ(screen.GamePrepareState(), Page::GunSelection);
    auto& gunStats = Get<WeaponStatsDialog>();
    Work(screen.inspectGunStatsButton, {PadNorth});
    Work(gunStats.unlockButton, {PadSouth});
    EXPECT_EQ(Save().collectedCoins, coins -= Gun(0)->gunStats[0].upgradePrice);
    Work(gunStats.backButton, {PadEast});
    Work(Named(screen, Gun(2)->displayName), {PadDown});
    Work(screen.unlockButton, {PadSouth});
    EXPECT_EQ(screen.coinsCollectedText->GetText(), std::to_string(coins -= Gun(2)->unlockPrice));

    // The dialogs referred to above belong to the session that ends here, so PreRun() is fetched
    // again below. Only what was saved can pass the checks.
    game.Restart();
    game.RunToPreRun();
    EXPECT_EQ(Save().collectedCoins, coins);
    // Only the bought gun is listed; Gun(0) was usable and upgraded without being in the list.
    EXPECT_EQ(Save().unlockedGuns, std::vector{Gun(2)->displayName});
    EXPECT_EQ(Save().GetCharacterStatCurrentUpgradeLevel(Character(3)->displayName, stat.statName), 1);
    EXPECT_EQ(PreRun().characterSelection->SelectedCharacterConfig, Character(3));
}

TEST_P(MenuTour, ReachesEveryPageThenPlaysGivesUpAndTriesAgain) {
    game.RunToPreRun();
    GamePrepareDialog& screen = PreRun();
    auto& question = Get<AreYouSureDialog>();
    int starts = 0;
    // Counts the starts, to show that leaving the pre-run screen starts the run exactly once.
    Game::Current()->OnGameStarted.Subscribe(&screen, [&starts] { ++starts; });

    Work(Named(screen, "TAB_SHOP"), {PadLeftShoulder, PadLeftShoulder});
    ASSERT_EQ(screen.GamePrepareState(), Page::Shop);
    Work(Named(screen, "TAB_HERO"), {PadRightShoulder});
    Work(screen.previousButton, {PadEast});
    ASSERT_TRUE(question.Opened());
    // The question is refused here through its No button and after the run by the back button, so
    // both ways are covered.
    Work(question.noButton, {PadLeft, PadSouth});
    ASSERT_FALSE(question.Opened());
    ASSERT_EQ(screen.GamePrepareState(), Page::CharacterSelection);
    Work(screen.submitButton, {PadSouth});
    Work(Named(screen, "TAB_TALENT"), {PadRightShoulder});
    ASSERT_EQ(screen.GamePrepareState(), Page::GunSelection) << "the last tab is locked";
    Work(screen.submitButton, {PadSouth});
    ASSERT_EQ(screen.GamePrepareState(), Page::DifficultySelection);
    Work(Named(screen, "Chapter3"), {PadRightShoulder, PadRight});
    // Chapters count from zero, so "Chapter3" has index 2.
    EXPECT_EQ(Chapter(), 2);
    Work(screen.submitButton, {PadSouth});
    ASSERT_TRUE(game.RunUntil([&] { return !screen.Opened(); }, 2));
    EXPECT_EQ(starts, 1);

    auto& pause = Get<PauseDialog>();
    // Escape opens the menu for the mouse, the on-screen button for touch, and P or Start for the
    // others. The button is skipped if the menu is already open. Success means both that the menu
    // shows and that the app is paused.
    const auto openPauseMenu = [&] {
        game.Run(0.5F);
        // The run shows its own buttons to fingers only.
        if (GetParam() == Device::Mouse) game.Press(KeyEscape);
        if (!pause.Opened()) Work(*Harness::Root().Find("PauseButton"), {PadStart});
        game.Run(0.1F);
        return pause.Opened() && App::Paused();
    };
    ASSERT_TRUE(openPauseMenu());
    Work(pause.resumeButton, {PadSouth});
    EXPECT_FALSE(App::Paused());
    ASSERT_TRUE(openPauseMenu());
    Work(pause.optionsButton, {PadDown, PadSouth});
    ASSERT_TRUE(Get<MainOptionsDialog>().Opened());
    Work(Get<MainOptionsDialog>().backButton, {PadEast});
    ASSERT_TRUE(pause.Opened() && App::Paused());
    Work(pause.giveUpButton, {PadDown, PadDown, PadSouth});

    auto& end = Get<GameEndDialog>();
    ASSERT_TRUE(game.RunUntil(TallyOver, 10));
    EXPECT_FALSE(end.Won());
    Work(end.goToMenuButton, {PadLeft, PadSouth});
    ASSERT_TRUE(question.Opened());
    Work(question.noButton, {PadEast});
    // The reference turns false once the old run is destroyed. Waiting for that and for the scene
    // switch keeps the next PreRun() from finding the dialog of the run just left.
    const Ref<Game> firstRun = Game::Current();
    Work(end.tryAgainButton, {PadSouth});
    ASSERT_TRUE(game.RunUntil([&] { return !firstRun && !App::IsSwitchingScene(); }, 5));

    Work(PreRun().startGameButton, {PadSouth});
    EXPECT_TRUE(game.RunUntil([] { return Game::Current()->InGameplay; }, 2));
}

TEST_P(MenuTour, TheFreePackPaysAndSavesOnce) {
    ArriveWithNothingBought(game, 5);
    ASSERT_TRUE(game.RunUntil([] { return AdsManager::instance->isRewardVideoAvaiable(); }));
    Work(Named(PreRun(), "TAB_SHOP"), {PadLeftShoulder, PadLeftShoulder});
    Work(Named(PreRun(), "FreeCoins"), {PadSouth});
    EXPECT_EQ(Save().collectedCoins, 5) << "paid before the advertisement was watched";
    // Leaves time for the advertisement to finish. The stored save must then hold 5 + 100 = 105
    // coins; a second payment would make it 205.
    game.Run(8);
    EXPECT_EQ(Stored().collectedCoins, 105);
    EXPECT_EQ(PreRun().coinsCollectedText->GetText(), "105");
    Work(Named(PreRun(), "TAB_HERO"), {PadRightShoulder});
    EXPECT_EQ(PreRun().GamePrepareState(), Page::CharacterSelection);
}

TEST_P(MenuTour, ReachesAndLeavesEveryOptionsPage) {
    game.RunToMenu();
    Work(Get<HomeDialog>().optionsButton, {PadDown, PadSouth});
    const auto& options = Get<MainOptionsDialog>();
    // Checks that exactly one of the two dialogs is open after each move. The ways count from the
    // first button, with 0, 1, 2 and 3 steps down, so the focus has to be back at the top whenever
    // a page closes.
    const auto visit = [&](const UIButton* button, const OptionsPage& page, std::initializer_list<Control> way) {
        Work(button, way);
        EXPECT_TRUE(page.Opened() && !options.Opened()) << page.gameObject->name;
        Work(page.backButton, {PadEast});
        EXPECT_TRUE(options.Opened() && !page.Opened()) << page.gameObject->name;
    };
    visit(options.graphicsButton, Get<VideoOptionsDialog>(), {PadSouth});
    visit(options.audioButton, Get<AudioOptionsDialog>(), {PadDown, PadSouth});
    visit(options.controlsButton, Get<ControlsOptionsDialog>(), {PadDown, PadDown, PadSouth});
    visit(options.languageButton, Get<LanguageOptionsDialog>(), {PadDown, PadDown, PadDown, PadSouth});
}

TEST_P(MenuTour, HomeWaitsForTheOptionsAndForTheQuestion) {
    // Lets 3 pass and checks that the main menu is still the active scene with no switch under
    // way, so home must not move on beneath an open dialog.
    const auto stays = [&] {
        game.Run(3);
        return Use<Scenes>().ActiveIndex() == Constants::MAIN_MENU_SCENE && !App::IsSwitchingScene();
    };
    game.RunToMenu();
    Work(Get<HomeDialog>().optionsButton, {PadDown, PadSouth});
    ASSERT_TRUE(stays());
    Work(Get<MainOptionsDialog>().backButton, {PadEast});
    Work(Get<HomeDialog>().quitButton, {PadDown, PadDown, PadSouth});
    ASSERT_TRUE(stays());
    EXPECT_EQ(Get<AreYouSureDialog>().questionText->GetText(), "QUIT THE GAME?");
    Work(Get<AreYouSureDialog>().yesButton, {PadSouth});
    // Only the request to quit is checked, so the test itself carries on to its end.
    EXPECT_TRUE(Engine::Current().QuitRequested());
}

std::string DeviceName(const testing::TestParamInfo<Device>& each) {
    // The enum value is the index, so this order has to match the declaration of Device.
    return std::array{"Keyboard", "Mouse", "Gamepad", "Touch"}[size_t(each.param)];
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuTour,
                         testing::Values(Device::Keyboard, Device::Mouse, Device::Gamepad, Device::Touch), DeviceName);

}  // namespace
}  // namespace game::menu_tests
