/*
 * Turns the cancel, skills and pause actions, and a move to the background, into opening or
 * closing the pause menu and the skill tree. Each handler first tries one direction and falls back
 * to the other, so one key can toggle. The Try functions report whether they acted, and opening
 * goes through PauseAndOpen so that the pause comes with the dialog. The helpers that read the
 * tutorial or the run need a current Game.
 */
#include "screens/pause/MenuOpenHandler.h"

#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/input/InputManager.h"
#include "app/run/Game.h"
#include "engine/input/Input.h"
#include "screens/pause/PauseDialog.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {
bool StepActive(std::string_view step) { return Game::Current()->tutorialManager->GetTutorial(step)->Active; }

bool BackpackStepCompleted() {
    return Game::Current()->tutorialManager->IsTutorialCompleted(Constants::BackpackTutorial);
}

// An active backpack step allows the tree at once. Otherwise that step must be completed and none
// of the three later checks may find an active step, so a backpack step that has not begun yet
// keeps the tree shut.
bool TutorialAllowsSkillTree() {
    if (StepActive(Constants::BackpackTutorial)) return true;
    return BackpackStepCompleted() && !StepActive(Constants::FirstNightTutorial) &&
           !StepActive(Constants::ChestTutorial) && !StepActive(Constants::ChunkUnlockTutorial);
}

/// Null while it is closed.
template <class T>
T* IfOpen() {
    T* dialog = App::UIManager()->GetDialog<T>();
    return dialog && dialog->Opened() ? dialog : nullptr;
}

template <class T>
void PauseAndOpen() {
    // Pauses only when the dialog exists, so the game is not left paused with nothing to resume
    // it.
    if (T* dialog = App::UIManager()->GetDialog<T>()) {
        App::PauseGame();
        dialog->Open();
    }
}

bool TryOpenPauseMenu() {
    const Game& game = *Game::Current();
    // The check for an existing pause also keeps the menu from opening over the skill tree, which
    // pauses the game when opened from here.
    if (!game.InGameplay || game.IsPauseDialogOpened() || App::Paused() || game.InUpgrades ||
        StepActive(Constants::BackpackTutorial)) {
        return false;
    }
    PauseAndOpen<PauseDialog>();
    return true;
}

void ClosePauseMenu() {
    // Goes through ResumeClick so that closing by key also resumes the game.
    if (auto* menu = IfOpen<PauseDialog>()) menu->ResumeClick();
}

bool TryCloseSkillTree() {
    auto* tree = IfOpen<UpgradeDialog>();
    if (!tree) return false;
    App::UIManager()->ResumeGameAfter(*tree);
    tree->Close();
    return true;
}
}  // namespace

void MenuOpenHandler::OnEnable() {
    Scene::Ready(this, [this] {
        // If the component is not running when the scene becomes ready, it subscribes to nothing.
        if (!Running()) return;
        InputManager& input = *InputManager::Instance;
        input.cancelInputAction.Started.Subscribe(this, &MenuOpenHandler::OnCancelButtonStarted);
        input.skillsInputAction.Started.Subscribe(this, &MenuOpenHandler::OnSkillsButtonStarted);
        input.pauseInputAction.Started.Subscribe(this, &MenuOpenHandler::OnPauseButtonStarted);
        Engine::Current().OnBackgroundChanged.Subscribe(this, [](bool inBackground) {
            // Only leaving for the background acts; coming back does not resume. The Game check
            // comes first because TryOpenPauseMenu dereferences it.
            if (inBackground && Game::Current()) TryOpenPauseMenu();
        });
    });
}

void MenuOpenHandler::OnDisable() {
    if (SceneUnloading()) return;
    InputManager& input = *InputManager::Instance;
    for (InputAction* action : {&input.cancelInputAction, &input.skillsInputAction, &input.pauseInputAction}) {
        action->Started.Unsubscribe(this);
    }
    Engine::Current().OnBackgroundChanged.Unsubscribe(this);
}

void MenuOpenHandler::OnSkillsButtonStarted() {
    // Closing is tried before the tutorial check, so an open tree can be closed at any step.
    if (TryCloseSkillTree()) return;
    const Game& game = *Game::Current();
    if (game.InGameplay && !game.IsPauseDialogOpened() && TutorialAllowsSkillTree()) PauseAndOpen<UpgradeDialog>();
}

void MenuOpenHandler::OnPauseButtonStarted() {
    // An open menu makes the first call fail and the second close it. If opening was refused for
    // another reason, the second call finds no open menu and does nothing.
    if (!TryOpenPauseMenu()) ClosePauseMenu();
}

void MenuOpenHandler::CancelClicked() {
    if (TryCloseSkillTree()) return;
    // A gamepad has a pause button of its own.
    if (Use<Input>().GamepadConnected() || !TryOpenPauseMenu()) ClosePauseMenu();
}

}  // namespace game
