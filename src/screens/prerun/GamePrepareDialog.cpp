/*
 * Runs the pre-run screen as a set of page states: SetPrepareState swaps the object groups, fills
 * in the new page and then raises OnPrepareStateChanged. The character and gun pages hold the
 * browsed items, and the lock overlay, price and buy button follow whichever of the two is shown.
 * A purchase unlocks the item, takes the coins, selects the item again and saves. StartGame
 * freezes the page state and covers the screen, and BeginRun starts play behind that cover before
 * the dialog closes.
 */
#include "screens/prerun/GamePrepareDialog.h"

#include "app/controls/Refusal.h"
#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Extensions.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/saves/DataManager.h"
#include "app/services/AnalyticsManager.h"
#include "engine/ui/Ui.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/prerun/GamePreparationLockedWidget.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"
#include "screens/prerun/ModelSetters.h"

// The pages, purchases and the start of the run. Buttons and keys are in GamePrepareDialogInput.cpp.
namespace game {
namespace {
constexpr float kDimmedAlpha = 0.6F;
constexpr float kCoverTime = 0.4F;
constexpr float kUncoverDelay = 0.2F;
constexpr float kUncoverTime = 0.3F;
}  // namespace

void GamePrepareMain::SetCharacterModel(const CharacterConfig* config) const {
    characterModelSetter->SetCharacterModel(config);
}

GamePrepareDialog* GamePrepareDialog::Find() { return App::UIManager()->GetDialog<GamePrepareDialog>(); }

void GamePrepareDialog::OnInit() {
    // The main page opens a frame later. Until then the state is Confirmed only by default, and no
    // group has been switched.
    Async::SkipFrame(this, [this] { OpenMainMenu(); });
    OnResourceAmountChanged();
    AnalyticsManager::instance->OnSplashToHome();
}

void GamePrepareDialog::OnResourceAmountChanged() { coinsCollectedText->SetNumber(App::gameSaveData.collectedCoins); }

void GamePrepareDialog::SetPrepareState(PrepareState state) {
    using enum PrepareState;
    // Once a run is starting, a late page switch must not reload or change the items that
    // StartGame settled on.
    if (starting) return;
    // Set before the table is built, because OnStepPage and ShownLoadoutPage read it.
    prepareState = state;
    // The old page goes first: leaving a loadout page puts its equipped index back.
    const std::pair<GameObject*, bool> groups[] = {{mainSelectionOptions, state == Confirmed},
                                                   {characterSelectionOptions, state == CharacterSelection},
                                                   {weaponSelectionOptions, state == GunSelection},
                                                   {weaponSelection->gameObject, state == GunSelection},
                                                   {difficultySelection->gameObject, state == DifficultySelection},
                                                   {shopSelection->gameObject, state == Shop},
                                                   {stepControls, OnStepPage()},
                                                   {lockHolder, ShownLoadoutPage() != nullptr}};
    // The first pass hides and the second shows. Going from the character page to the gun page,
    // the character group goes off before the weapon groups come on, while the step controls stay
    // on throughout.
    for (const bool pass : {false, true}) {
        for (const auto& [group, shown] : groups) {
            if (shown == pass) group->SetActive(shown);
        }
    }
    switch (state) {
        case CharacterSelection:
            ShowStep("CHOOSE_KESTRIN", "NEXT", "MAIN_MENU");
            OnCharacterSelected(characterSelection->SelectedCharacterConfig);
            break;
        case GunSelection:
            ShowStep("PICK_YOUR_WEAPON", "NEXT", "BACK");
            // Reaching the gun page or the main page counts the new skill as seen; opening the
            // character page leaves the badge up.
            ClearNewCharacterSkillBadge();
            OnGunSelected(weaponSelection->SelectedGunConfig);
            break;
        case DifficultySelection:
            ShowStep("SELECT_DIFFICULTY", "START_GAME", "BACK");
            Sounds().buttonSelect.Play2D();
            break;
        case Confirmed: ShowMainPage(); break;
        case Shop:
            titleText->SetText("SHOP");
            Sounds().buttonSelect.Play2D();
            SelectAtEndOfFrame(shopSelection->gameObject->GetInChildren<Button>());
            break;
    }
    SetSubmitButtonColor();
    Extensions::RebuildLayout(nextButtonText->Rect());
    // Raised last, so that subscribers find the new state and a finished page.
    OnPrepareStateChanged.Raise();
}

void GamePrepareDialog::ShowStep(std::string_view title, std::string_view next, std::string_view back) {
    titleText->SetKey(title);
    nextButtonText->SetKey(next);
    previousButtonText->SetKey(back);
}

void GamePrepareDialog::ShowMainPage() {
    const int chapter = App::gameSaveData.unlockedDifficultyIndex;
    // The stored index counts from 0, so index 2 reads "Chapter 3".
    titleText->Format("Chapter {}", int64_t{chapter} + 1);
    characterSelection->LoadEquipped();
    mainSelection->SetCharacterModel(characterSelection->SelectedCharacterConfig);
    weaponSelection->LoadEquipped();
    ClearNewCharacterSkillBadge();
    OnGunSelected(weaponSelection->SelectedGunConfig);
    // A start from the main page plays the furthest unlocked chapter, or the last tab's if the
    // index lies beyond the tabs. This replaces a chapter picked earlier on the difficulty page.
    difficultySelection->OnTabSelected(chapter);
    SelectAtEndOfFrame(startGameButton);
}

void GamePrepareDialog::SelectAtEndOfFrame(Selectable* control) {
    Async::SkipFrame(this, [control] { Use<EventSystem>().Select(control); });
}

LoadoutPage* GamePrepareDialog::ShownLoadoutPage() const {
    if (prepareState == PrepareState::CharacterSelection) return characterSelection;
    return prepareState == PrepareState::GunSelection ? weaponSelection : nullptr;
}

// Pages without a loadout item count as unlocked, which makes the submit key act as Next there and
// not as Buy.
bool GamePrepareDialog::IsSelectionUnlocked() const {
    const LoadoutPage* page = ShownLoadoutPage();
    return !page || page->SelectedItem().Unlocked();
}

bool GamePrepareDialog::CanAffordSelectedItem() const {
    const LoadoutPage* page = ShownLoadoutPage();
    return page && App::gameSaveData.collectedCoins >= page->SelectedItem().Price();
}

// Only the difficulty page can refuse. The loadout pages pass even with a locked item, since locks
// are a matter for IsSelectionUnlocked.
bool GamePrepareDialog::IsSelectionAvailable() {
    if (prepareState != PrepareState::DifficultySelection) return true;
    if (IsChapterOpen(Game::Current()->difficultyManager->SelectedDifficultyIndex)) return true;
    PlayRefusal(*submitButtonCantAffordCanvasGroup);
    return false;
}

// The dimming is only a hint: the button still takes the press, and IsSelectionAvailable does the
// refusing. A closed chapter is dimmed only when the selected difficulty is not Normal.
void GamePrepareDialog::SetSubmitButtonColor() {
    const bool dimmed = prepareState == PrepareState::DifficultySelection &&
                        !IsChapterOpen(Game::Current()->difficultyManager->SelectedDifficultyIndex) &&
                        Game::Current()->difficultyManager->SelectedDifficulty != Difficulty::Normal;
    submitButtonCanvasGroup->alpha = dimmed ? kDimmedAlpha : 1;
}

void GamePrepareDialog::OnCharacterSelected(const CharacterConfig* config) {
    // Without a character the lock visuals, the model and the badge stay as they were.
    if (!config) return;
    RefreshLockVisuals(!IsSelectionUnlocked(), config->unlockPrice);
    if (characterModelSetter) characterModelSetter->SetCharacterModel(config);
    SetNewSkillBadge();
}

void GamePrepareDialog::OnGunSelected(const GunConfig* config) {
    // The lock is read from the shown page, not from the config. On the main page no loadout page
    // is shown, so this call also hides an overlay left by a locked item.
    RefreshLockVisuals(!IsSelectionUnlocked(), config->unlockPrice);
    Sounds().buttonSelect.Play2D();
}

// The submit and buy buttons share one role: exactly one of them is active after this, and the
// stats buttons go with submit.
void GamePrepareDialog::RefreshLockVisuals(bool locked, int price) {
    gamePreparationLockedWidget->gameObject->SetActive(locked);
    gamePreparationLockedWidget->SetLocked(price);
    unlockPriceText->SetNumber(price);
    Extensions::RebuildLayout(unlockPriceText->Rect());
    for (const UIButton* button : {inspectCharacterStatsButton, inspectGunStatsButton, submitButton}) {
        button->gameObject->SetActive(!locked);
    }
    unlockButton->gameObject->SetActive(locked);
    // Coins play no part here. The buy button stays usable when they are short, so that a press
    // can reach UnlockSelectedItem and play the refusal.
    unlockButton->interactable = submitButton->interactable = IsSelectionAvailable();
}

void GamePrepareDialog::SetNewSkillBadge() { newBadge->SetActive(characterSelection->SelectedItem().HasNewSkill()); }

void GamePrepareDialog::ClearNewCharacterSkillBadge() {
    App::gameSaveData.newUnlockedSkillName.clear();
    DataManager::SaveData(App::gameSaveData);
    SetNewSkillBadge();
}

void GamePrepareDialog::UnlockSelectedItem() {
    if (!TakesInput() || IsSelectionUnlocked()) return;
    // An exact balance is enough: 120 coins buy an item priced at 120 and leave 0.
    if (!CanAffordSelectedItem()) {
        PlayCannotAffordAnimation(*unlockButtonCantAffordCanvasGroup, *unlockPriceText, *skullImage);
        return;
    }
    // Not null here: with no loadout page shown, IsSelectionUnlocked answers true and the first
    // check has returned.
    LoadoutPage& page = *ShownLoadoutPage();
    const LoadoutItem item = page.SelectedItem();
    item.Unlock();
    App::gameSaveData.collectedCoins -= item.Price();
    AnalyticsManager::instance->AddSoftCurrencyConsume(item.Price());
    AnalyticsManager::instance->OnUnlockItem(item.Name());
    // Selected after the unlock, so that the handlers this sets off find the item owned and bring
    // back the submit button.
    page.Select(item);
    if (item.gun) OnGunUnlocked.Raise(item.gun);
    // Selecting it again has hidden the overlay, which comes back only to open.
    gamePreparationLockedWidget->gameObject->SetActive(true);
    gamePreparationLockedWidget->PlayUnlockAnimation();
    // Written after the unlock, the payment and the new selection, so that this save holds the
    // three together.
    DataManager::SaveData(App::gameSaveData);
    OnResourceAmountChanged();
}

void GamePrepareDialog::StartGame(Callback onStarted) {
    if (starting) return;
    // Set before anything else, because it turns off TakesInput, page switches and tab choices. It
    // is not cleared again, so one dialog starts one run.
    starting = true;
    afterStart = std::move(onStarted);
    // The bottom tabs can leave a page with a locked item still browsed.
    characterSelection->SelectOwned();
    weaponSelection->SelectOwned();
    AnalyticsManager::instance->OnStartLevel(AnalyticsManager::LevelId());
    App::UIManager()->OpenDialog<PlayerInfoDialog>();
    transitionScreen->gameObject->SetActive(true);
    transitionScreen->alpha = 0;
    // BeginRun hangs on the end of the fade, which keeps the change from menu to play out of
    // sight.
    TweenFade(*transitionScreen, 1, kCoverTime).SetEase(Ease::InSine).InRealTime().OnComplete([this] { BeginRun(); });
}

void GamePrepareDialog::BeginRun() {
    DataManager::SaveData(App::gameSaveData);
    // Only the content is hidden at this point. Closing the dialog has to wait until its
    // transition screen has faded out.
    content->SetActive(false);
    Game::Current()->StartGameplay();
    TweenFade(*transitionScreen, 0, kUncoverTime)
        .SetDelay(kUncoverDelay)
        .SetEase(Ease::InSine)
        .InRealTime()
        .OnComplete([this] {
            Close();
            // The caller's callback runs after Close, once play is uncovered.
            if (afterStart) afterStart();
        });
}

}  // namespace game
