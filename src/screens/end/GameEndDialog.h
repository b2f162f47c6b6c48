#pragma once

#include <optional>

#include "app/dialogs/Dialog.h"
#include "screens/end/RunRewards.h"

namespace game {

class PadlockAnimation;
class UIButton;

/// Ends a run: counts its coins, pays them, and shows what it unlocked. Both ways on leave the scene.
class GameEndDialog : public Dialog {
public:
    GameObject* winText = nullptr;
    GameObject* loseText = nullptr;
    RectTransform* titleRectTransform = nullptr;
    CanvasGroup* titleCanvasGroup = nullptr;
    CanvasGroup* contentCanvasGroup = nullptr;
    CanvasGroup* backgroundCanvasGroup = nullptr;
    RectTransform* contentRect = nullptr;
    RectTransform* continueButtonHolder = nullptr;
    GameObject* difficultyUnlockedObject = nullptr;
    PadlockAnimation* difficultyPadlockAnimation = nullptr;
    Text* currentDifficultyText = nullptr;
    Text* totalCoinsCollectedText = nullptr;
    Text* daysSurvivedBonusText = nullptr;
    Text* fromChestsText = nullptr;
    Text* fromUnlockedMapText = nullptr;
    Text* fromZombiesText = nullptr;
    UIButton* tryAgainButton = nullptr;
    UIButton* goToMenuButton = nullptr;
    RectTransform* characterSkillRect = nullptr;
    PadlockAnimation* padlockAnimation = nullptr;
    Image* characterSkill = nullptr;
    CanvasGroup* skillInfoCanvasGroup = nullptr;
    Text* skillTitleText = nullptr;
    RectTransform* characterSkillTutorialWidget = nullptr;

    /// A run ends once: while the screen is open, a second call does nothing.
    void Open(bool win);
    bool Won() const { return outcome.won; }
    /// As it stood when the run ended.
    int GetTotalCoinsCollected() const;

    static void TryAgainClick();
    void GoToMenuClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnCancel() override {}

private:
    struct CoinSource {
        int coins = 0;
        Text* text = nullptr;
    };

    void PlayOpenAnimation();
    void RaiseTitle();
    void ShowTally();
    void AnimateCoinNumbers();
    /// Counts this source up, then the ones after it.
    void AnimateNumber(size_t source);
    void ShowTotal();
    /// Grants and saves, the first time only.
    void SaveRewards();
    void ShowUnlocks(const RunUnlocks& granted);
    void PlaySkillUnlockAnimation(const SpecialSkillConfig& skill);
    void ShowCharacterSkillTutorialWidget() const;
    void SetButtonsInteractable(bool interactable) const;

    RunOutcome outcome;
    std::array<CoinSource, 4> sources;
    std::optional<RunUnlocks> unlocks;
};

}  // namespace game
