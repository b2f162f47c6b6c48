/*
 * Plays the preparation screens before a run: characters, guns, chapters, upgrades and the shop. A
 * test sets up a record, mostly through ArriveWithNothingBought, steers with keys and clicks, and
 * compares the widgets with the live record from Save() and the written one from Stored().
 * Purchases, equipped and browsed items, and locked chapters are covered, followed by sweeps over
 * all characters and guns and over the links between controls. Many key sequences rely on the page
 * that the previous key left open.
 */
#include "app/services/AdsManager.h"
#include "engine/platform/Preferences.h"
#include "screens/MenuTestKit.h"
#include "screens/prerun/GamePreparationLockedWidget.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"
#include "screens/prerun/LoadoutPage.h"
#include "screens/prerun/ResourceItem.h"
#include "screens/stats/StatsDialog.h"
#include "screens/stats/UpgradableStatWidget.h"

namespace game::menu_tests {
namespace {
using enum Control;

void PressAll(Harness& game, std::initializer_list<Control> keys) {
    for (const Control key : keys) {
        game.Press(key);
        game.Run(0.05F);
    }
}

// Lets up to 1.5 seconds pass, so a false result means that the run did not begin in that time,
// and the game has moved on meanwhile.
bool RunStarts(Harness& game) {
    return game.RunUntil([] { return Game::Current()->InGameplay; }, 1.5F);
}

TEST(PreRun, APurchaseNeedsTheWholePriceAndItsAnimationYieldsToTheNextLockedItem) {
    Harness game;
    // One coin short of the price, so KeyEnter must buy nothing, and KeyTab must not open upgrades
    // for a character still locked.
    ArriveWithNothingBought(game, 0, [] { Save().collectedCoins = Character(1)->unlockPrice - 1; });
    PressAll(game, {KeyQ, KeyRight, KeyEnter, KeyTab});
    EXPECT_TRUE(Save().unlockedCharacters.empty());
    ASSERT_TRUE(PreRun().Opened()) << "a locked character has no upgrade screen";

    // The record now holds exactly the price, which is why the stored coins must come out as 0.
    ++Save().collectedCoins;
    PressAll(game, {KeyEnter});
    EXPECT_EQ(Stored().collectedCoins, 0);
    EXPECT_EQ(Stored().unlockedCharacters, std::vector{Character(1)->displayName});

    game.Run(1.25F);  // into the overlay's fade
    // Moves to the next locked character while the overlay is still fading for the one just
    // bought. The overlay has to come back fully opaque with the new price, not finish the old
    // fade.
    PressAll(game, {KeyRight});
    game.Run(2);
    const GamePreparationLockedWidget& overlay = *PreRun().gamePreparationLockedWidget;
    EXPECT_TRUE(overlay.Running());
    EXPECT_EQ(overlay.priceCanvasGroup->alpha, 1);
    EXPECT_EQ(overlay.background->Size().y, 420);
    EXPECT_EQ(overlay.priceText->GetText(), std::to_string(Character(2)->unlockPrice));
}

TEST(PreRun, ALockedCharacterLeftBrowsedGivesWayToTheEquippedOne) {
    Harness game({.character = 2});
    ArriveWithNothingBought(game, 0, [] { Save().unlockedCharacters = {Character(2)->displayName}; });
    // From the equipped character 2 this browses on to 3, which is not in the unlocked list.
    // Starting the run must therefore fall back to 2.
    PressAll(game, {KeyQ, KeyRight});
    ASSERT_EQ(PreRun().characterSelection->SelectedCharacterConfig, Character(3));
    game.Click(Named(PreRun(), "TAB_WEAPON"));
    PressAll(game, {KeyEnter, KeyEnter});
    ASSERT_TRUE(RunStarts(game));
    EXPECT_EQ(PreRun().characterSelection->SelectedCharacterConfig, Character(2));
}

TEST(PreRun, AStoredIndexThatIsLockedOrOutsideItsListGivesTheFirstOwnedItem) {
    // 4 stands for an index whose item is locked, 99 for one past the end and -1 for one before
    // the start.
    for (const int stored : {4, 99, -1}) {
        SCOPED_TRACE(stored);
        Harness game;
        ArriveWithNothingBought(game, 0, [stored] {
            Use<Preferences>().SetInt("SelectedCharacterIndex", stored);
            Use<Preferences>().SetInt("SelectedWeaponIndex", stored);
        });
        EXPECT_EQ(PreRun().characterSelection->SelectedCharacterConfig, Character(0));
        EXPECT_EQ(PreRun().weaponSelection->SelectedGunConfig, Gun(0));
    }
}

TEST(PreRun, ABrowsedGunGoesIntoTheRunButOnlyTheEquippedOneIsRemembered) {
    Harness game;
    game.RunToPreRun();
    PressAll(game, {KeyE, KeyRight, KeyEnter, KeyEnter});
    ASSERT_TRUE(RunStarts(game));
    EXPECT_EQ(PreRun().weaponSelection->SelectedGunConfig, Gun(1));
    EXPECT_EQ(PreRun().weaponSelection->SelectedWeaponIndex(), 1);
    // The run takes gun 1, yet the preference keeps 0, because browsing alone does not equip.
    EXPECT_EQ(Use<Preferences>().GetInt("SelectedWeaponIndex"), 0);
}

TEST(PreRun, ALockedChapterIsRefusedAndNothingIsHeardOnceTheRunIsStarting) {
    Harness game;
    ArriveWithNothingBought(game, 0);
    int starts = 0;
    Game::Current()->OnGameStarted.Subscribe(&PreRun(), [&starts] { ++starts; });
    // These keys end on the last chapter, which is locked, so the final KeyEnter must start
    // nothing.
    PressAll(game, {KeyE, KeyEnter, KeyQ, KeyEnter});
    EXPECT_EQ(Chapter(), int(App::Database->difficulties.size()) - 1);
    EXPECT_TRUE(PreRun().difficultySelection->lockedObj->ActiveSelf());
    ASSERT_FALSE(RunStarts(game));

    // Steps on from the last chapter round to chapter 0, which is open.
    game.Press(KeyE);
    // Only one start may come of all these keys and the click below. The later ones try to change
    // the chapter or leave the screen while the run is starting, and chapter 0 must stand.
    for (const Control key : {KeyEnter, KeyEnter, KeyE, KeyRight, KeyEscape}) game.Press(key);
    game.Click(Named(PreRun(), "Chapter5"));
    game.Run(1.5F);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Chapter(), 0);
    EXPECT_FALSE(PreRun().Opened());
}

TEST(PreRun, ChaptersOpenAndAreRecommendedByTheRecord) {
    Harness game({.profile = Profile::Maxed});
    game.RunToMenu();
    const int count = int(App::Database->difficulties.size());
    // One past the last index, as after winning the last chapter; the page has to hold at count -
    // 1.
    Save().unlockedDifficultyIndex = count;
    game.RunToPreRun();
    EXPECT_EQ(Chapter(), count - 1) << "after the last win, the main page keeps the last chapter";

    const GamePrepareDifficultySelection& page = *PreRun().difficultySelection;
    EXPECT_EQ(page.GetRecommendedDifficultyIndex(), 8);
    // The recommendation depends on skills as well as on the chapters reached: without skills it
    // drops from 8 to 7, and with the index at 1 it drops to 1.
    Save().unlockedSkills.clear();
    EXPECT_EQ(page.GetRecommendedDifficultyIndex(), 7);
    Save().unlockedDifficultyIndex = 1;
    EXPECT_EQ(page.GetRecommendedDifficultyIndex(), 1);

    // The index is still 1 from above, so the names alone must open chapters 3 and 6 for "Hard"
    // and "Nightmare".
    for (const auto& [listed, lastOpen] : {std::pair{"Normal", 1}, {"Hard", 3}, {"Nightmare", 6}}) {
        Save().unlockedDifficulties = {listed};
        EXPECT_TRUE(IsChapterOpen(lastOpen)) << listed;
        EXPECT_FALSE(IsChapterOpen(lastOpen + 1)) << listed;
    }
}

TEST(PreRun, AStatisticIsBoughtToItsLastLevelAndNoFurther) {
    Harness game;
    ArriveWithNothingBought(game, 0);
    const CharacterStat& stat = Character(0)->characterStat[0];
    // Reads the stored record afresh on each call, so it sees only levels that have been written.
    const auto level = [&] {
        return Stored().GetCharacterStatCurrentUpgradeLevel(Character(0)->displayName, stat.statName);
    };
    Save().collectedCoins = stat.upgradePrice - 1;
    PressAll(game, {KeyQ, KeyTab, KeyEnter});
    EXPECT_EQ(level(), 0);

    const int levels = stat.upgradeLevelsAmount;
    const int spare = 5000;
    // Level i, counted from 0, costs upgradePrice + 10 * i. Three levels, for example, come to 3 *
    // upgradePrice + 10 * (0 + 1 + 2), or 30 above the plain price. The spare coins leave enough
    // to show whether a press past the last level still charges.
    Save().collectedCoins = spare + levels * stat.upgradePrice + 10 * levels * (levels - 1) / 2;
    auto& screen = Get<CharacterStatsDialog>();
    game.Click(*screen.unlockButton->gameObject);
    game.Press(KeyEnter);
    EXPECT_EQ(level(), std::min(2, levels)) << "a click must not leave the button to take the next key as well";
    // More presses than levels are left: with 5 levels, 2 are bought already, so the last 2 of
    // these 5 presses must buy nothing and leave the spare coins whole.
    for (int i = 0; i < levels; ++i) game.Press(KeyEnter);
    EXPECT_EQ(level(), levels);
    EXPECT_EQ(Stored().collectedCoins, spare);
    EXPECT_FALSE(screen.unlockButton->Running());
    EXPECT_TRUE(screen.Rows()[0]->statLevelMaxedObj->ActiveSelf());
}

/// A bar as full as its reading says, before the slider clamps it: "8/7" on an upgrade screen reads above 1.
float ScreenReading(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return 1 - std::stof(text);  // a statistic that falls draws what is left of 1
    // "8/7" gives about 1.14, which a clamped slider would show as simply full.
    return std::stof(text.substr(0, slash)) / std::stof(text.substr(slash + 1));
}

// A value runs straight from no level to the last, so the two ends cover every level between.
TEST(PreRun, NoStatisticBarReadsAboveItsMaximumWithNoLevelsOrAllOfThem) {
    constexpr float kSlack = 1e-5F;  // what sums of floats leave behind
    for (const Profile profile : {Profile::Starter, Profile::Maxed}) {
        Harness game({.profile = profile});
        game.RunToPreRun();
        std::vector<LoadoutItem> items;
        for (const CharacterConfig& character : App::Database->characters) items.emplace_back(&character);
        for (const GunConfig& gun : App::Database->guns) items.emplace_back(&gun);
        PressAll(game, {KeyQ});
        for (const LoadoutItem item : items) {
            // The characters come first in the list, so the first gun is the one moment to change
            // pages. Two presses of KeyE lead from the character page past the main page to the
            // guns.
            if (item == Gun(0)) PressAll(game, {KeyE, KeyE});
            const LoadoutPage& page =
                item.character ? static_cast<LoadoutPage&>(*PreRun().characterSelection) : *PreRun().weaponSelection;
            game.Click(Named(PreRun(), item.Name()));
            // Stops here if the click missed, since the readings below would otherwise belong to
            // another item.
            ASSERT_TRUE(page.SelectedItem() == item) << item.Name();
            PressAll(game, {KeyTab});
            const StatsDialog& screen =
                item.character ? static_cast<StatsDialog&>(Get<CharacterStatsDialog>()) : Get<WeaponStatsDialog>();
            ASSERT_TRUE(screen.Opened()) << item.Name();
            for (size_t i = 0; i < item.StatCount(); ++i) {
                const StatStanding stat = item.Stat(i);
                const Text& reading = *screen.Rows()[i]->currentStatValueText;
                SCOPED_TRACE(fmt::format("{} {} at level {}, reading {}", item.Name(), stat.title, stat.level,
                                         reading.GetText()));
                EXPECT_LE(stat.pageFill, 1 + kSlack) << "on its page";
                EXPECT_GE(stat.pageFill, 0) << "on its page";
                EXPECT_LE(ScreenReading(reading.GetText()), 1 + kSlack) << "on its upgrade screen";
                EXPECT_GE(ScreenReading(reading.GetText()), 0) << "on its upgrade screen";
            }
            // Closes the upgrade screen, so that the next click lands on the item's page again.
            PressAll(game, {KeyEscape});
        }
    }
}

/// Every control that the direction keys can reach from this one.
std::set<const Selectable*> Reachable(const Selectable* from) {
    std::set<const Selectable*> found{from};
    for (std::vector open{from}; !open.empty();) {
        const Selectable* control = open.back();
        open.pop_back();
        for (const Move move : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            const Selectable* next = Use<EventSystem>().Neighbour(*control, move);
            // Inserting into found also marks a control as visited, so loops in the links cannot
            // keep the search going forever.
            if (next && found.insert(next).second) open.push_back(next);
        }
    }
    return found;
}

TEST(PreRun, OnEveryPageTheSelectionReachesEveryControlFromEveryOther) {
    // One screen of 4:3 and one of 20:9.
    for (const Vec2& size : {Vec2{1024, 768}, Vec2{1600, 720}}) {
        Harness game({.screenSize = size});
        ArriveWithNothingBought(game, 0);
        // The shop, owned and locked characters, the main page, locked and owned guns, the chapters.
        game.Press(KeyQ);
        for (const Control key : {KeyQ, KeyE, KeyRight, KeyE, KeyE, KeyDown, KeyUp, KeyEnter}) {
            game.Press(key);
            game.Run(0.3F);
            std::set<const Selectable*> shown;
            for (const Selectable* control : PreRun().gameObject->GetAllInChildren<Selectable>()) {
                // Controls that cannot be used, or that opt out of navigation, are not expected to
                // be reachable.
                if (control->Usable() && control->navigation.mode != SelectionLinks::Mode::None) shown.insert(control);
            }
            ASSERT_TRUE(shown.contains(Use<EventSystem>().Selected())) << PreRun().titleText->GetText();
            // The sets must be equal, so this fails both when a control is cut off and when the
            // keys lead to one that is not shown here.
            for (const Selectable* control : shown) EXPECT_EQ(Reachable(control), shown) << control->gameObject->name;
        }
    }
}

TEST(PreRun, APackWhoseQuantityIsNoWholeNumberGrantsNothing) {
    Harness game;
    ArriveWithNothingBought(game, 0);
    ASSERT_TRUE(game.RunUntil([] { return AdsManager::instance->isRewardVideoAvaiable(); }));
    PressAll(game, {KeyQ, KeyQ});
    // A parser like std::stoi would accept this text and read 1, so the grant has to reject what
    // follows the digits.
    PreRun().shopSelection->gameObject->GetInChildren<ResourceItem>()->quantity->SetText("1.5k");
    game.Press(KeyEnter);
    game.Run(8);
    EXPECT_EQ(Save().collectedCoins, 0);
    EXPECT_EQ(game.errors.size(), 1U);
    // The single error was expected and has been counted, so it is taken off the list.
    game.errors.clear();
}

}  // namespace
}  // namespace game::menu_tests
