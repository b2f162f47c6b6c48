/*
 * Shows a tutorial as a row of pages, with the game paused until the last one is passed. The
 * continue button and the submit key both lead to Advance, which moves stageIndex on and lets
 * RunStage show the next page or close the dialog. Closing resumes the game and reports the step
 * named in the script. The subclasses supply the script and, where a page differs, their own
 * ShowPage.
 */
#include "world/tutorial/PagedTutorialDialog.h"

#include "app/controls/UIButton.h"
#include "app/input/InputManager.h"
#include "app/sound/AudioDB.h"
#include "screens/hud/HudKit.h"
#include "world/tutorial/TutorialManager.h"

namespace game {

void PagedTutorialDialog::OnEnable() {
    continueButton->OnClick.Subscribe(this, &PagedTutorialDialog::Advance);
    InputAction& submit = InputManager::Instance->submitInputAction;
    submit.Started.Subscribe(this, &PagedTutorialDialog::SubmitStarted);
    submit.Canceled.Subscribe(this, [this] { continueButton->PlayButtonUpAnimation(); });
}

void PagedTutorialDialog::OnDisable() {
    continueButton->OnClick.Unsubscribe(this);
    // The input manager can be gone before this dialog when the scene is torn down.
    if (!InputManager::Instance) return;
    InputManager::Instance->submitInputAction.Started.Unsubscribe(this);
    InputManager::Instance->submitInputAction.Canceled.Unsubscribe(this);
}

void PagedTutorialDialog::OnOpen() {
    Dialog::OnOpen();
    App::PauseGame();
    RunStage();
    if (!script.silent) Sounds().tutorialShow.Play2D();
}

void PagedTutorialDialog::OnClose() {
    App::UIManager()->ResumeGameAfter(*this);
    Game::Current()->tutorialManager->CompleteTutorial(script.completes);
}

void PagedTutorialDialog::SubmitStarted() {
    // The pause menu or the skill tree can lie over the page, and the press is then theirs.
    if (Game::Current()->IsPauseDialogOpened() || Game::Current()->InUpgrades) return;
    // The press is used up before the page turns; otherwise it could also click the continue
    // button and skip a page.
    Use<EventSystem>().ConsumeSubmit();
    Advance();
    continueButton->PlayButtonDownAnimation();
    if (!script.silent) Sounds().buttonSelect.Play2D();
}

void PagedTutorialDialog::Advance() {
    ++stageIndex;
    RunStage();
}

void PagedTutorialDialog::RunStage() {
    // With 3 pages the indices 0 to 2 are shown; the third press makes the index 3 and closes the
    // dialog.
    if (stageIndex < script.pageCount) {
        ShowPage();
        // A punch cut short by a quick press would leave the text at an odd size for the next one
        // to start from.
        ResetScale(*infoTextRect->gameObject);
        PunchScale(*infoTextRect->gameObject, kOne * 0.15F, 0.15F, 0, 0).SetEase(Ease::InSine).InRealTime();
    } else {
        Close();
    }
    // Once the index has passed the last page it matches no visual, so they are all hidden.
    for (int i = 0; i < std::ssize(stageVisuals); ++i) stageVisuals[i]->SetActive(i == stageIndex);
}

// Keys count from 1: index 0 takes the key that ends in 1.
void PagedTutorialDialog::ShowPage() { infoText->SetKey(fmt::format("{}{}", script.keyPrefix, stageIndex + 1)); }

// Names no step to complete, because reading the pages is not enough: the tutorial manager
// completes it when the wood has been gathered.
WoodHarvestTutorialDialog::WoodHarvestTutorialDialog()
    : PagedTutorialDialog({.pageCount = 3, .keyPrefix = "TUTORIAL_WOOD_HARVEST_INFO_"}) {}

void WoodHarvestTutorialDialog::ShowPage() {
    PagedTutorialDialog::ShowPage();
    if (stageIndex > 0) infoTextRect->SetAnchoredPosition({0, -50});
}

StoneHarvestTutorialDialog::StoneHarvestTutorialDialog()
    : PagedTutorialDialog({.pageCount = 2, .keyPrefix = "TUTORIAL_ROCK_HARVEST_INFO_", .silent = true}) {}

FirstNightTutorialDialog::FirstNightTutorialDialog()
    : PagedTutorialDialog(
          {.pageCount = 2, .keyPrefix = "TUTORIAL_FIRST_NIGHT_INFO_", .completes = Constants::FirstNightTutorial}) {}

void FirstNightTutorialDialog::ShowPage() {
    if (stageIndex == 0) {
        PagedTutorialDialog::ShowPage();
    } else {
        infoText->SetText("Gun will auto shoot");
    }
}

// This step is completed by unlocking a tile, not by closing the pages.
ChunkUnlockTutorialDialog::ChunkUnlockTutorialDialog()
    : PagedTutorialDialog({.pageCount = 2, .keyPrefix = "TUTORIAL_CHUNK_UNLOCK_INFO_"}) {}

ChestTutorialDialog::ChestTutorialDialog()
    : PagedTutorialDialog(
          {.pageCount = 2, .keyPrefix = "TUTORIAL_CHEST_INFO_", .completes = Constants::ChestTutorial}) {}

}  // namespace game
