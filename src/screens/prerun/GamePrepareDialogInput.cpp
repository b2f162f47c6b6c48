/*
 * Connects the pre-run screen to its buttons, keys and page events, and turns presses into page
 * steps, purchases or the start of the run. OnEnable wires the handlers once the scene is ready,
 * and OnDisable removes them. NextClick and PreviousClick hold the order of the pages; the submit
 * and cancel keys reach them by clicking the matching button, while a purchase by key calls
 * UnlockSelectedItem directly. Presses are dropped while TakesInput is false.
 */
#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "engine/ui/Ui.h"
#include "screens/pause/AreYouSureDialog.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {

void GamePrepareDialog::OnEnable() {
    Scene::Ready(this, [this] {
        // This callback may run later than OnEnable, so the state is asked again before anything
        // is subscribed.
        if (Running()) Wire();
    });
    OnResourceAmountChanged();
}

void GamePrepareDialog::OnDisable() {
    // Unwire reaches through other objects, such as the game and the two loadout pages, which may
    // already be gone while a scene unloads.
    if (!SceneUnloading()) Unwire();
}

void GamePrepareDialog::Wire() {
    Unwire();  // two openings in one frame would both get here
    submitButton->OnClick.Subscribe(this, &GamePrepareDialog::NextClick);
    previousButton->OnClick.Subscribe(this, &GamePrepareDialog::PreviousClick);
    unlockButton->OnClick.Subscribe(this, &GamePrepareDialog::UnlockSelectedItem);
    inspectCharacterStatsButton->OnClick.Subscribe(this, [this] { characterSelection->OpenStatsScreen(); });
    inspectGunStatsButton->OnClick.Subscribe(this, [this] { weaponSelection->OpenStatsScreen(); });
    startGameButton->OnClick.Subscribe(this, [this] { StartGame(); });
    weaponSelection->OnGunSelected.Subscribe(this, &GamePrepareDialog::OnGunSelected);
    characterSelection->OnCharacterSelected.Subscribe(this, &GamePrepareDialog::OnCharacterSelected);
    Game::Current()->difficultyManager->OnDifficultyChanged.Subscribe(this, &GamePrepareDialog::SetSubmitButtonColor);

    InputManager& input = *InputManager::Instance;
    input.cancelInputAction.Started.Subscribe(this, &GamePrepareDialog::CancelStarted);
    input.submitInputAction.Started.Subscribe(this, &GamePrepareDialog::SubmitStarted);
    // A release always counts, or a button whose press brought up the question would stay shrunk.
    input.cancelInputAction.Canceled.Subscribe(this, [this] { Helper::PlayButtonUpAnimation(cancelButtonRect); });
    input.submitInputAction.Canceled.Subscribe(this, [this] {
        Helper::PlayButtonUpAnimation(submitButtonRect);
        Helper::PlayButtonUpAnimation(unlockButtonRect);
    });
}

// Unsubscribing by owner also drops the lambdas, which have no other handle. Whatever Wire
// subscribes to needs its counterpart here, or reopening the screen would run that handler twice.
void GamePrepareDialog::Unwire() {
    for (UIButton* button : {submitButton, previousButton, unlockButton, inspectCharacterStatsButton,
                             inspectGunStatsButton, startGameButton}) {
        button->OnClick.Unsubscribe(this);
    }
    weaponSelection->OnGunSelected.Unsubscribe(this);
    characterSelection->OnCharacterSelected.Unsubscribe(this);
    Game::Current()->difficultyManager->OnDifficultyChanged.Unsubscribe(this);
    InputManager& input = *InputManager::Instance;
    for (InputAction* action : {&input.cancelInputAction, &input.submitInputAction}) {
        action->Started.Unsubscribe(this);
        action->Canceled.Unsubscribe(this);
    }
}

bool GamePrepareDialog::TakesInput() const {
    return !starting && !App::IsSwitchingScene() && !AreYouSureDialog::Showing();
}

// Steps from character to gun to difficulty and then into the run. IsSelectionAvailable is asked
// only on the difficulty page, so its refusal plays once, on the press that would have started the
// run.
void GamePrepareDialog::NextClick() {
    if (!TakesInput()) return;
    if (prepareState == PrepareState::CharacterSelection) {
        OpenWeaponMenu();
    } else if (prepareState == PrepareState::GunSelection) {
        SetPrepareState(PrepareState::DifficultySelection);
    } else if (prepareState == PrepareState::DifficultySelection && IsSelectionAvailable()) {
        Sounds().buttonSelect.Play2D();
        StartGame();
    }
}

void GamePrepareDialog::PreviousClick() {
    if (!TakesInput()) return;
    if (prepareState == PrepareState::CharacterSelection) {
        GoToMainMenu();
    } else if (prepareState == PrepareState::GunSelection) {
        OpenCharacterMenu();
    } else if (prepareState == PrepareState::DifficultySelection) {
        OpenWeaponMenu();
    }
}

void GamePrepareDialog::GoToMainMenu() {
    AreYouSureDialog::AskToExitToMenu([this] { characterSelection->RefreshSelectedObjectForEventSystem(); });
}

void GamePrepareDialog::SubmitStarted() {
    if (!TakesInput()) return;
    // Tiles and chapter tabs leave the press to the screen; any other selected control takes it for itself.
    EventSystem& events = Use<EventSystem>();
    if (const Selectable* selected = events.Selected(); selected && selected->Usable() && selected->actsOnSubmit)
        return;
    // A closed chapter stops here with the refusal, before any button is shown pressed.
    if (!IsSelectionAvailable()) return;
    if (IsSelectionUnlocked()) {
        Helper::PlayButtonDownAnimation(*submitButtonRect);
        // The click leads to NextClick, so key and mouse share the same checks and page order.
        events.Click(*submitButton);
    } else {
        Helper::PlayButtonDownAnimation(*unlockButtonRect);
        UnlockSelectedItem();
        // The press is used up even when the purchase was refused, so that it does not also act on
        // the selected control.
        events.ConsumeSubmit();
    }
}

void GamePrepareDialog::CancelStarted() {
    if (!TakesInput()) return;
    // PreviousClick has no branch for the main page or the shop, so cancel changes no page there.
    Use<EventSystem>().Click(*previousButton);
    Helper::PlayButtonDownAnimation(*cancelButtonRect);
}

}  // namespace game
