/*
 * Gets the bot through the screens before, during and after a run: choosing the chapter, reading
 * tutorial pages, buying skills and giving up. Presses go through Hands, while the harness
 * supplies the waits that let a screen settle before it is read. Both ReadTutorial, after the
 * backpack page, and BuySkills hand over to Shop, which expects its callers to have asked for the
 * skill tree already. BuySkills keeps the wealth and time of its last visit to decide when the
 * next is due.
 */
#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "engine/core/Scenes.h"
#include "playtest/Bot.h"
#include "screens/end/GameEndDialog.h"
#include "screens/pause/PauseDialog.h"
#include "screens/prerun/BottomTab.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/SkillsTabWidget.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/BackpackTutorialDialog.h"
#include "world/tutorial/PagedTutorialDialog.h"

// How the bot works the screens.
namespace game::playtest {
namespace {

constexpr float kReadingSeconds = 0.6F;
constexpr double kShoppingInterval = 10;
constexpr int kMostPresses = 30;

template <class T>
T& Screen() {
    return *App::UIManager()->GetDialog<T>();
}

// Gives the first open page in the order of the template arguments, or null; the casts give the
// list one element type.
template <class... Pages>
PagedTutorialDialog* OpenPage() {
    for (PagedTutorialDialog* page : {static_cast<PagedTutorialDialog*>(&Screen<Pages>())...}) {
        if (page->Opened()) return page;
    }
    return nullptr;
}

void BuyFrom(const SkillsTabWidget& tab, const UpgradeDialog& tree, Hands& hands) {
    for (const SkillWidget* node : tab.skillsWidgets) {
        // CanPurchase is asked node by node, after the purchases before it, so what they cost is
        // taken into account. A gamepad that finds no way to the node skips it.
        if (node->CanPurchase() && hands.PointAt(*node->button)) hands.Submit(*tree.unlockButton);
    }
}

/// Buys whatever it can afford, from the first tab to the last, and leaves.
void Shop(Harness& game, Hands& hands) {
    const auto& tree = Screen<UpgradeDialog>();
    game.Run(kReadingSeconds);
    if (!tree.Opened()) return;
    for (const SkillsTabWidget* tab : tree.SkillTabs) {
        // Locked tabs are stepped onto as well, since a key press names no tab and the later ones
        // lie beyond.
        if (tree.selectedTabWidget != tab) hands.NextTab(*tab);
        if (!tab->IsTabLocked()) BuyFrom(*tab, tree, hands);
    }
    hands.Cancel(*tree.closeButton);
}

}  // namespace

bool Bot::StartRun() {
    game.RunToPreRun();
    game.Run(kReadingSeconds);
    const GamePrepareDialog& screen = *GamePrepareDialog::Find();
    const auto chapter = [] { return Game::Current()->difficultyManager->SelectedDifficultyIndex; };
    if (chapter() == options.chapter) {
        hands.Press(*screen.startGameButton);
    } else {
        // Any other chapter lies beyond the gun page.
        hands.NextTab(*screen.gameObject->GetInChildren<kelmora::UI::BottomTabGroup>()->GetBottomTabByIndex(3)->button);
        hands.Submit(*screen.submitButton);
        game.Run(kReadingSeconds);
        // A key or gamepad press cannot name the chapter, so it repeats until the selection
        // matches. After 30 presses it goes on regardless, and the check at the end then returns
        // false.
        for (int presses = 0; chapter() != options.chapter && presses < kMostPresses; ++presses) {
            hands.NextTab(*screen.difficultySelection->difficultySelectionWidgets[options.chapter]->button);
        }
        hands.Submit(*screen.submitButton);
    }
    return game.RunUntil([&screen] { return !screen.Opened(); }) && chapter() == options.chapter;
}

// Only a lost device brings the pause menu up over a tutorial page.
bool Bot::GiveUpAndTryAgain() {
    game.Push({.kind = DeviceEvent::Kind::Disconnected, .device = Device::Mouse});
    game.Run(kReadingSeconds);
    hands.Press(*Screen<PauseDialog>().giveUpButton);
    const UIButton& tryAgain = *Screen<GameEndDialog>().tryAgainButton;
    if (!game.RunUntil([&tryAgain] { return tryAgain.IsSelected(); })) return false;
    if (FindInScene<PagedTutorialDialog>() || FindInScene<BackpackTutorialDialog>()) return false;
    // Taken before the press, so that the wait is for this run to go, not for whichever is
    // current.
    const Ref<Game> ended = Game::Current();
    hands.Submit(tryAgain);
    return game.RunUntil([&ended] { return !ended; });
}

bool Bot::ReadTutorial() {
    const PagedTutorialDialog* page =
        OpenPage<WoodHarvestTutorialDialog, StoneHarvestTutorialDialog, FirstNightTutorialDialog,
                 ChunkUnlockTutorialDialog, ChestTutorialDialog>();
    const auto& backpack = Screen<BackpackTutorialDialog>();
    if (!page && !backpack.Opened()) return false;
    LetGo();
    game.Run(kReadingSeconds);
    hands.Submit(page ? *page->continueButton : *backpack.continueButton);
    if (page) return true;
    Shop(game, hands);
    game.RunUntil([&backpack] { return !backpack.Opened(); }, 3);
    return true;
}

void Bot::BuySkills() {
    const Game& run = *Game::Current();
    const auto wealth = [&run] { return run.Wood->Amount + run.Stone->Amount + run.Gold->Amount + run.Scrap->Amount; };
    const bool allowed = std::ranges::count(App::gameSaveData.completedTutorials, "BackpackTutorial") > 0;
    // If a visit leaves 15 in all, the next needs a sum other than 15 and at least 10 seconds
    // since; trading wood for stone at the same sum does not count.
    if (!allowed || wealth() == wealthWhenLastShopping || Time::Now() - lastShoppingTime < kShoppingInterval) return;
    hands.HoldCollect(false);
    hands.OpenSkills();
    // Leaves the record of the last visit untouched, so the next turn may try again.
    if (!Screen<UpgradeDialog>().Opened()) return;
    LetGo();
    Shop(game, hands);
    wealthWhenLastShopping = wealth();
    lastShoppingTime = Time::Now();
}

}  // namespace game::playtest
