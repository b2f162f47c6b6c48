/*
 * Leads the game through its main screens in a chosen system language and photographs them on the
 * way. ShootMainScreens boots three times: for the screens before a run, for a run from home
 * screen to victory, and for a fresh profile that meets a tutorial. Each list of keys starts from
 * the screen where the last one ended, so a change to one step or to a menu's order shifts the
 * steps after it.
 */
#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "engine/core/Scenes.h"
#include "screens/options/MainOptionsDialog.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"
#include "shots/Studio.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/TotemObject.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/SkillsTabWidget.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game {
namespace {
using enum Control;

void Press(Harness& game, std::initializer_list<Control> keys) {
    for (const Control key : keys) {
        game.Press(key);
        // The pause after each key lets a screen open before the next key is sent to it.
        game.Run(0.5F);
    }
}

/// From a run in play, and back to it.
void ShootOptions(Studio& studio, Harness& game) {
    Press(game, {KeyP, KeyDown, KeyEnter});
    studio.Shoot("options");
    // Can be looked up only now that the keys above have opened the dialog, as the result is used
    // unchecked.
    const MainOptionsDialog& options = *FindInScene<MainOptionsDialog>();
    const std::pair<const char*, const UIButton*> pages[] = {{"graphics", options.graphicsButton},
                                                             {"audio", options.audioButton},
                                                             {"controls", options.controlsButton},
                                                             {"language", options.languageButton}};
    for (const auto& [name, button] : pages) {
        game.Click(*button->gameObject);
        game.Run(0.5F);
        studio.Shoot(fmt::format("options_{}", name));
        // Leaves the page again, so that the next button in the list is there to be clicked.
        Press(game, {KeyEscape});
    }
    // The first Escape leaves the options and the second leaves the pause menu, so the run goes on
    // for the caller.
    Press(game, {KeyEscape, KeyEscape});
}

void ShootPreRun(Studio& studio, Harness& game) {
    game.RunToPreRun();
    game.Run(1);
    studio.Shoot("camp");
    Press(game, {KeyQ});
    studio.Shoot("hero");
    Press(game, {KeyTab});
    studio.Shoot("hero_upgrades");
    Press(game, {KeyEscape, KeyEnter});
    studio.Shoot("weapon");
    Press(game, {KeyEnter});
    // The difficulty is set directly, which saves stepping to it with keys.
    GamePrepareDialog::Find()->difficultySelection->SetSelectedDif(7);
    game.Run(0.5F);
    studio.Shoot("chapter");
}

void ShootMainScreens(Studio& studio, const char* language) {
    ShootPreRun(studio, studio.Boot({.systemLanguage = language}));

    Harness& game = studio.Boot({.systemLanguage = language});
    game.RunToMenu();
    studio.Shoot("home");
    // The save is changed before the run starts: difficulty 5 has to be unlocked for StartRun(5),
    // and erasing the tutorial makes it count as not yet completed.
    App::gameSaveData.unlockedDifficultyIndex = 5;
    std::erase(App::gameSaveData.completedTutorials, Constants::SkillUnlockTutorial);
    game.StartRun(5);
    Game& run = *Game::Current();
    run.chestPool->TakeAt<FireTotem>(kRight * 1.5F).Setup();
    game.Run(1.5F);
    studio.Shoot("hud");
    Press(game, {KeyTab, KeyE, KeyE, KeyE});
    // Selects the first skill of the open tab, so that tab must have at least one.
    FindInScene<UpgradeDialog>()->selectedTabWidget->skillsWidgets.front()->button->Select();
    game.Run(0.3F);
    studio.Shoot("skills");
    Press(game, {KeyEscape});
    ShootOptions(studio, game);
    run.dayNightManager->WinGame();
    game.Run(8);
    studio.Shoot("won");

    Harness& first = studio.Boot({.profile = Profile::Fresh, .systemLanguage = language});
    first.StartRun();
    first.Run(1);
    Press(first, {KeyD});
    // The tutorial pauses the game when it appears, so the pause is the sign to wait for. The
    // short run after it lets the window settle.
    first.RunUntil([] { return App::Paused(); });
    first.Run(0.5F);
    studio.Shoot("tutorial");
}

SHOTS(language_de) { ShootMainScreens(studio, "de"); }
SHOTS(language_ru) { ShootMainScreens(studio, "ru"); }
SHOTS(language_ja) { ShootMainScreens(studio, "ja"); }

SHOTS(language_en) {
    Harness& game = studio.Boot();
    game.StartRun();
    ShootOptions(studio, game);
}

}  // namespace
}  // namespace game
