/*
 * Walks through the menus with key presses and photographs each stop. ShootAfter is the common
 * step, and its keys count from the screen the previous call left, so the calls in a shot form one
 * path and cannot be reordered freely. MidGame and LootSomeCoins first write into the save or the
 * run, so that the shops and end screens have progress and coins to show.
 */
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "shots/Studio.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {
using enum Control;

/// Presses the keys, lets the screen settle and takes its picture.
void ShootAfter(Studio& studio, Harness& game, std::initializer_list<Control> keys, const std::string& name,
                float settle = 0.7F) {
    // The short run after each key keeps the presses apart. The longer wait comes once, after the
    // last key. An empty list just waits and shoots, which gives a later picture of the same
    // screen.
    for (const Control key : keys) {
        game.Press(key);
        game.Run(0.05F);
    }
    game.Run(settle);
    studio.Shoot(name);
}

/// The pre-run screen of a player some way into the game.
Harness& MidGame(Studio& studio) {
    Harness& game = studio.Boot();
    game.RunToMenu();
    // These changes fall between the menu and the pre-run screen, so that the screen opens with
    // them in place. The lists are assigned, not added to, so whatever the profile had unlocked
    // there is replaced. The coins also have to pay for the character bought in the prerun shot.
    GameSaveData& save = App::gameSaveData;
    const DatabaseConfig& data = *App::Database;
    save.collectedCoins = 1240;
    save.unlockedDifficultyIndex = 7;
    save.unlockedCharacters = {data.characters[2].displayName};
    save.unlockedGuns = {data.guns[1].displayName};
    save.unlockedSkills = {data.characters[0].specialSkillConfig.title};
    // Buys one level at a time until the stat is full: with five levels the call is made five
    // times.
    for (int i = 0; i < data.characters[0].characterStat[0].upgradeLevelsAmount; ++i) {
        save.UpgradeStatByOneLevel(data.characters[0].displayName, data.characters[0].characterStat[0].statName);
    }
    game.RunToPreRun();
    return game;
}

// Writes straight into the current run, so it has to come after the run starts and before the end
// screen reads the sums. The three amounts add up to 111 coins.
void LootSomeCoins(int dayIndex) {
    Game& run = *Game::Current();
    run.coinsFromChest = 36;
    run.coinsUnlockedMap = 21;
    run.coinsFromEnemies = 54;
    run.dayNightManager->DayIndex = dayIndex;
}

SHOTS(home) {
    Harness& game = studio.Boot();
    game.RunToMenu();
    ShootAfter(studio, game, {}, "title", 0.05F);
    ShootAfter(studio, game, {KeyDown, KeyDown, KeyEnter}, "question");
}

SHOTS(prerun) {
    Harness& game = MidGame(studio);
    ShootAfter(studio, game, {}, "main", 2);
    ShootAfter(studio, game, {KeyQ, KeyQ}, "shop");
    ShootAfter(studio, game, {KeyEnter}, "advertisement", 1.5F);
    ShootAfter(studio, game, {KeyEscape, KeyE}, "character", 2);
    ShootAfter(studio, game, {KeyRight}, "character_locked");
    // Enter buys the character that Right has just moved to. The next call goes Left again, back
    // to the character whose first stat MidGame has raised to the top.
    ShootAfter(studio, game, {KeyEnter}, "character_bought", 0.8F);
    ShootAfter(studio, game, {KeyLeft, KeyTab, KeyDown, KeyEnter}, "character_upgrades", 0.4F);
    ShootAfter(studio, game, {KeyEscape, KeyEnter}, "gun");
    ShootAfter(studio, game, {KeyTab}, "gun_upgrades", 0.5F);
    ShootAfter(studio, game, {KeyEscape, KeyDown}, "gun_locked");
    ShootAfter(studio, game, {KeyRight}, "gun_long", 0.4F);
    ShootAfter(studio, game, {KeyDown}, "gun_wide", 2);
    ShootAfter(studio, game, {KeyUp, KeyUp, KeyEnter}, "chapter_first");
    ShootAfter(studio, game, {KeyQ}, "chapter_locked");
    ShootAfter(studio, game, {KeyQ, KeyQ, KeyQ, KeyQ}, "chapter");
}

// Pairs each gun with the character of the same number, and takes the options from the last of
// these camps.
SHOTS(camp) {
    for (int gun = 1; gun < 6; ++gun) {
        Harness& game = studio.Boot({.character = gun, .gun = gun});
        game.RunToPreRun();
        ShootAfter(studio, game, {}, fmt::format("gun_{}", gun), 3);
        if (gun == 5) ShootAfter(studio, game, {KeyUp, KeyEnter}, "options");
    }
}

SHOTS(runend) {
    Harness& lost = studio.Boot();
    lost.StartRun();
    lost.Run(3);
    ShootAfter(studio, lost, {KeyP}, "pause");
    // The coins are set while the game is paused, before the keys below give up the run from the
    // pause menu.
    LootSomeCoins(1);
    ShootAfter(studio, lost, {KeyDown, KeyDown, KeyEnter}, "title", 1);
    // The same end screen as the picture before, five units of time later.
    ShootAfter(studio, lost, {}, "lost", 5);

    Harness& won = studio.Boot();
    won.RunToMenu();
    App::gameSaveData.unlockedDifficultyIndex = 0;
    std::erase(App::gameSaveData.completedTutorials, Constants::SkillUnlockTutorial);
    won.StartRun();
    won.Run(3);
    LootSomeCoins(4);
    Game::Current()->dayNightManager->WinGame();
    ShootAfter(studio, won, {}, "won", 8);
}

}  // namespace
}  // namespace game
