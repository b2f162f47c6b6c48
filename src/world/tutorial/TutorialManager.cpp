/*
 * Decides when each tutorial step starts and when it counts as done, from events of the run:
 * resource amounts, dusk, dawn, unlocked tiles and closed dialogs. A handler calls Present or
 * PresentAfter, which start the step and open its page if the step is still waiting. Completion
 * comes from a goal reached here or from the dialog itself, through CompleteTutorial. Bind
 * connects all this once for the scene; the tiles are bound later, when the map exists.
 */
#include "world/tutorial/TutorialManager.h"

#include "app/services/AnalyticsManager.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"
#include "world/tutorial/BackpackTutorialDialog.h"
#include "world/tutorial/MovementTutorialDialog.h"
#include "world/tutorial/PagedTutorialDialog.h"

namespace game {
namespace {

using namespace Constants;

constexpr float kStepDelay = 1;  // game seconds between one step and the next

// A template so that a const list gives a const pointer and a mutable one a mutable pointer. An
// unknown identifier gives null.
template <class Steps>
auto* Find(Steps& steps, std::string_view identifier) {
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&](const TutorialBase& step) { return step.TutorialIdentifier == identifier; });
    return found != steps.end() ? &*found : nullptr;
}

template <class Page>
bool IsOpen() {
    const Page* page = App::UIManager()->GetDialog<Page>();
    // A dialog that is not registered counts as closed.
    return page && page->Opened();
}

}  // namespace

TutorialManager::TutorialManager() {
    // GetTutorial hands out pointers into this list, so it is filled here and not added to
    // afterwards.
    for (const std::string_view identifier : TutorialSteps) tutorials.emplace_back(identifier);
}

TutorialBase* TutorialManager::GetTutorial(std::string_view identifier) { return Find(tutorials, identifier); }

bool TutorialManager::IsTutorialCompleted(std::string_view identifier) const {
    const TutorialBase* step = Find(tutorials, identifier);
    return step && step->IsCompleted();
}

void TutorialManager::StartTutorial(std::string_view identifier) {
    TutorialBase* step = GetTutorial(identifier);
    if (!step || step->IsCompleted()) return;
    AnalyticsManager::instance->OnTutorialStart(identifier);
    step->Begin();
}

void TutorialManager::CompleteTutorial(std::string_view identifier) {
    TutorialBase* step = GetTutorial(identifier);
    // A completed step stops here, so callers may report the same step repeatedly without a second
    // analytics event.
    if (!step || step->IsCompleted()) return;
    AnalyticsManager::instance->OnTutorialEnd(identifier);
    step->End();
}

bool TutorialManager::IsTutorialInProgress() {
    return IsOpen<WoodHarvestTutorialDialog>() || IsOpen<FirstNightTutorialDialog>();
}

void TutorialManager::DismissPages() {
    const UIManager& manager = *App::UIManager();
    for (const auto* page : manager.gameObject->GetAllInChildren<PagedTutorialDialog>()) page->Deactivate();
    manager.GetDialog<BackpackTutorialDialog>()->Deactivate();
}

// The run switches this object off and on again while it starts, so binding at each enable would bind twice.
void TutorialManager::OnCreate() {
    Scene::Ready(this, [this] { Bind(); });
}

void TutorialManager::Bind() {
    Game& game = *Game::Current();
    for (Resource* counter : {game.Wood.get(), game.Stone.get(), game.Gold.get(), game.Scrap.get()}) {
        counter->OnAmountChanged.Subscribe(this, &TutorialManager::CheckResources);
    }
    game.OnGameStarted.Subscribe(this, [this] { PresentAfter<MovementTutorialDialog>(kStepDelay, MovementTutorial); });
    game.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &TutorialManager::OnDusk);
    game.dayNightManager->OnDayStarted.Subscribe(this, &TutorialManager::OnDayStarted);
    game.mapGenerator->OnMapCreated.Subscribe(this, &TutorialManager::BindTiles);
    // The dialogs are registered only after this callback.
    Async::Delay(this, 0.1F, [this] {
        if (auto* hint = App::UIManager()->GetDialog<MovementTutorialDialog>()) {
            hint->OnClosed.Subscribe(
                this, [this] { PresentAfter<WoodHarvestTutorialDialog>(kStepDelay, WoodHarvestTutorial); });
        }
    });
}

void TutorialManager::BindTiles() {
    // Runs on the map's creation, since there are no tiles to subscribe to before that.
    for (UnlockableChunk* tile : Game::Current()->mapGenerator->Tiles()) {
        tile->OnUnlocked.Subscribe(this, &TutorialManager::OnTileUnlocked);
    }
}

void TutorialManager::CheckResources() {
    const Game& game = *Game::Current();
    // Drops that land after giving up must not write their step into the fresh record.
    if (!game.InGameplay) return;
    const int wood = game.Wood->Amount;
    const int stone = game.Stone->Amount;
    // The completed test lets wood that rests at the goal fall through to the stone check; without
    // it, stone could not complete its step while wood stayed there.
    if (wood == kHarvestGoal && !IsTutorialCompleted(WoodHarvestTutorial)) {
        CompleteTutorial(WoodHarvestTutorial);
    } else if (stone == kHarvestGoal) {
        CompleteTutorial(StoneHarvestTutorial);
    }

    // The pages follow in order: stone waits for enough wood, and the backpack waits until the
    // stone page is no longer waiting and there is enough stone too.
    if (wood < kHarvestGoal) return;
    if (IsWaiting(StoneHarvestTutorial)) {
        PresentAfter<StoneHarvestTutorialDialog>(kStepDelay, StoneHarvestTutorial);
    } else if (stone >= kHarvestGoal) {
        PresentAfter<BackpackTutorialDialog>(kStepDelay, BackpackTutorial);
    }
}

void TutorialManager::OnDusk() {
    // When the backpack dialog is open, the step is not started and stays waiting, so a later dusk
    // can still show it.
    if (!IsOpen<BackpackTutorialDialog>()) Present<FirstNightTutorialDialog>(FirstNightTutorial);
}

void TutorialManager::OnDayStarted() {
    if (Game::Current()->dayNightManager->DayIndex == 1)
        PresentAfter<ChunkUnlockTutorialDialog>(0.5F, ChunkUnlockTutorial);
}

void TutorialManager::OnTileUnlocked() {
    if (!Game::Current()->InGameplay) return;
    // Also completes a step whose page has not been shown yet. That page then no longer counts as
    // waiting, so a player who unlocks a tile early is not told how.
    CompleteTutorial(ChunkUnlockTutorial);
    PresentAfter<ChestTutorialDialog>(0.8F, ChestTutorial);
}

bool TutorialManager::IsWaiting(std::string_view identifier) const {
    // The result is used without a null test, so the identifier has to be one of TutorialSteps.
    const TutorialBase& step = *Find(tutorials, identifier);
    return !step.Active && !step.IsCompleted();
}

// Each drop of a tree can schedule the same page, and a run can end while one is on its way.
template <class Page>
void TutorialManager::Present(std::string_view identifier) {
    // Tested again although PresentAfter has done so, because the state can change during the
    // delay. Of two calls scheduled for one page, the first makes the step active and the second
    // stops here.
    if (!IsWaiting(identifier) || !Game::Current()->InGameplay) return;
    StartTutorial(identifier);
    if (identifier == MovementTutorial) FirstGame = true;
    App::UIManager()->OpenDialog<Page>();
}

template <class Page>
void TutorialManager::PresentAfter(float seconds, std::string_view identifier) {
    // The lambda holds only a view of the identifier, so the text must outlive the wait. The delay
    // follows scaled time and stands still while the time scale is zero.
    if (IsWaiting(identifier)) Async::DelayScaledTime(this, seconds, [this, identifier] { Present<Page>(identifier); });
}

}  // namespace game
