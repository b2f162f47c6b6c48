#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/input/StepInput.h"
#include "engine/ui/UiFwd.h"

namespace game {

struct DifficultyConfig;
class UIButton;

/// Whether the progress record lets this chapter be played.
bool IsChapterOpen(int index);

/// The tab of one chapter.
class DifficultySelectionWidget : public Component {
public:
    RectTransform* rectTransform = nullptr;
    const DifficultyConfig* difficultyConfig = nullptr;
    UIButton* button = nullptr;
    GameObject* selectedObj = nullptr;
    GameObject* lockedIcon = nullptr;

    void Open(bool unlocked) const { Show(true, unlocked); }
    void Close(bool unlocked) const { Show(false, unlocked); }

private:
    void Show(bool selected, bool unlocked) const;
};

/// The chapter page. Selecting a tab makes its chapter the run's, open or not.
class GamePrepareDifficultySelection : public Component {
public:
    std::vector<DifficultySelectionWidget*> difficultySelectionWidgets;
    Text* nightsToSurviveText = nullptr;
    Text* enemyAmountIncrease = nullptr;
    Text* enemyHealthIncrease = nullptr;
    Text* enemySpeedIncrease = nullptr;
    Text* coinsForSurvivedNight = nullptr;
    Text* chestGoldAmountIncrease = nullptr;
    Text* enemyGoldPuchInfo = nullptr;
    Text* mapUnlockCoinsAmount = nullptr;
    std::vector<GameObject*> possibleEnemies;
    GameObject* rewardsAndChallengesObj = nullptr;
    GameObject* lockedObj = nullptr;
    /// A sibling of the tabs, placed over the recommended one.
    RectTransform* recommendedDifInfoRect = nullptr;

    void OnTabSelected(DifficultySelectionWidget& tab);
    /// For the main page: sets the chapter and leaves the tabs' marks alone. The nearest tab stands in for a missing
    /// one.
    void OnTabSelected(int index);
    /// The player's choice of a tab.
    void SetSelectedDif(int index);
    /// Leaves only that tab showing, and selects it.
    void SelectDifficultyWidget(DifficultySelectionWidget& tab);
    int GetRecommendedDifficultyIndex() const;
    static bool IsSelectedDifficultyUnlocked(const DifficultySelectionWidget& tab);
    /// 0 for a tab of another page.
    int GetTabIndex(const DifficultySelectionWidget& tab) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { steps.Stop(); }

private:
    DifficultySelectionWidget& NearestTab(int index) const;
    bool Step(int direction);
    void ShowChapter(DifficultySelectionWidget& tab, bool open);
    void SetChallenges(const DifficultyConfig& chapter) const;
    void SetRewards(const DifficultyConfig& chapter) const;

    int selectedTabIndex = 0;
    StepInput steps;
};

}  // namespace game
