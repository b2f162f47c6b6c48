#pragma once

#include "app/dialogs/Dialog.h"
#include "screens/prerun/GamePrepareCharacterSelection.h"
#include "screens/prerun/GamePrepareWeaponSelection.h"

namespace game {

class GamePreparationLockedWidget;
class GamePrepareDifficultySelection;

/// The page that the pre-run screen starts on.
class GamePrepareMain : public Component {
public:
    CharacterModelSetter* characterModelSetter = nullptr;
    void SetCharacterModel(const CharacterConfig* config) const;
};

/// The page that holds the coin pack.
class GamePrepareShopSelection : public Component {};

/// The screen before every run. Its two loadout pages hold the run's character and gun, also once it is closed.
class GamePrepareDialog : public Dialog {
public:
    /// In the order of the step markers.
    enum class PrepareState { CharacterSelection, GunSelection, DifficultySelection, Confirmed, Shop };

    /// The current scene's.
    static GamePrepareDialog* Find();

    RectTransform* cancelButtonRect = nullptr;
    RectTransform* unlockButtonRect = nullptr;
    RectTransform* submitButtonRect = nullptr;
    UIButton* submitButton = nullptr;
    UIButton* unlockButton = nullptr;
    UIButton* previousButton = nullptr;
    UIButton* startGameButton = nullptr;
    UIButton* inspectCharacterStatsButton = nullptr;
    UIButton* inspectGunStatsButton = nullptr;
    CanvasGroup* submitButtonCanvasGroup = nullptr;
    CanvasGroup* unlockButtonCantAffordCanvasGroup = nullptr;
    CanvasGroup* submitButtonCantAffordCanvasGroup = nullptr;
    Text* titleText = nullptr;
    Text* unlockPriceText = nullptr;
    Text* nextButtonText = nullptr;
    Text* previousButtonText = nullptr;
    Text* coinsCollectedText = nullptr;
    CanvasGroup* transitionScreen = nullptr;
    GameObject* content = nullptr;
    /// The icon beside the price on the buy button.
    Image* skullImage = nullptr;
    GamePreparationLockedWidget* gamePreparationLockedWidget = nullptr;
    GamePrepareWeaponSelection* weaponSelection = nullptr;
    GamePrepareCharacterSelection* characterSelection = nullptr;
    GamePrepareDifficultySelection* difficultySelection = nullptr;
    GamePrepareMain* mainSelection = nullptr;
    GamePrepareShopSelection* shopSelection = nullptr;
    GameObject* mainSelectionOptions = nullptr;
    GameObject* weaponSelectionOptions = nullptr;
    GameObject* characterSelectionOptions = nullptr;
    /// Back, Next, Buy and the step bar: shown on the three step pages.
    GameObject* stepControls = nullptr;
    /// Holds the lock overlay: shown on the character and gun pages.
    GameObject* lockHolder = nullptr;
    GameObject* newBadge = nullptr;
    /// May be null.
    CharacterModelSetter* characterModelSetter = nullptr;

    Event<> OnPrepareStateChanged;
    Event<const GunConfig*> OnGunUnlocked;

    PrepareState GamePrepareState() const { return prepareState; }
    /// False behind the curtain or a question, and from the moment the run begins to start.
    bool TakesInput() const;
    bool Starting() const { return starting; }

    void SetPrepareState(PrepareState state);
    void OpenShopMenu() { SetPrepareState(PrepareState::Shop); }
    void OpenCharacterMenu() { SetPrepareState(PrepareState::CharacterSelection); }
    void OpenMainMenu() { SetPrepareState(PrepareState::Confirmed); }
    void OpenWeaponMenu() { SetPrepareState(PrepareState::GunSelection); }
    void OpenDifficultyMenu() {}

    bool IsSelectionUnlocked() const;
    bool CanAffordSelectedItem() const;
    /// Plays the refusal when it answers false.
    bool IsSelectionAvailable();
    void UnlockSelectedItem();
    void RefreshLockVisuals(bool locked, int price);
    void SetSubmitButtonColor();
    void SetNewSkillBadge();
    void ClearNewCharacterSkillBadge();
    void OnResourceAmountChanged();
    void StartGame(Callback onStarted = {});

    void OnInit() override;
    void OnCancel() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wire();
    void Unwire();
    /// Null on the pages that sell nothing.
    LoadoutPage* ShownLoadoutPage() const;
    bool OnStepPage() const { return prepareState < PrepareState::Confirmed; }
    void ShowStep(std::string_view title, std::string_view next, std::string_view back);
    void ShowMainPage();
    void OnCharacterSelected(const CharacterConfig* config);
    void OnGunSelected(const GunConfig* config);
    void SelectAtEndOfFrame(Selectable* control);
    void NextClick();
    void PreviousClick();
    void GoToMainMenu();
    void SubmitStarted();
    void CancelStarted();
    void BeginRun();

    PrepareState prepareState = PrepareState::Confirmed;
    bool starting = false;
    Callback afterStart;
};

}  // namespace game
