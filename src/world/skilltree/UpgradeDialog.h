#pragma once

#include <vector>

#include "app/dialogs/Dialog.h"
#include "app/input/StepInput.h"

namespace game {

class GameObjectPool;
class MenuOpenHandler;
class ResourceInfoWidget;
class SkillTitleInfoWidget;
class SkillWidget;
class SkillsTabWidget;
class StatCurrentInfo;
class UIButton;

/// The in-run skill tree. Whoever opens it pauses the game, and whoever closes it decides whether to resume.
class UpgradeDialog : public Dialog {
public:
    UIButton* cancelButton = nullptr;
    UIButton* closeButton = nullptr;
    UIButton* unlockButton = nullptr;
    RectTransform* unlockButtonRect = nullptr;
    SkillTitleInfoWidget* skillTitleInfo = nullptr;
    RectTransform* holder = nullptr;
    ResourceInfoWidget* woodPrice = nullptr;
    ResourceInfoWidget* metalPrice = nullptr;
    ResourceInfoWidget* goldPrice = nullptr;
    ResourceInfoWidget* scrapPrice = nullptr;
    /// The bubble beside the selected node; it carries an ArrowDialogControl.
    GameObject* skillInfoHolder = nullptr;
    GameObject* costInfo = nullptr;
    GameObject* unlockedLabel = nullptr;
    /// Says why a locked node has no button.
    GameObject* lockedLabel = nullptr;
    GameObjectPool* statInfoPool = nullptr;
    RectTransform* statsHolder = nullptr;
    GameObject* lockedInfo = nullptr;
    GameObject* unlockedInfo = nullptr;
    Text* difficultyText = nullptr;
    Text* woodAmountText = nullptr;
    Text* metalAmountText = nullptr;
    Text* goldAmountText = nullptr;
    Text* scrapAmountText = nullptr;
    Canvas* canvas = nullptr;

    std::vector<SkillsTabWidget*> SkillTabs;
    std::vector<SkillWidget*> SkillsWidgets;
    std::vector<StatCurrentInfo*> statCurrentInfo;
    SkillWidget* selectedSkill = nullptr;
    SkillsTabWidget* selectedTabWidget = nullptr;
    int selectedTabIndex = 0;

    bool HoldsPause() const override { return true; }
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnCancel() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindInput();
    /// The pause menu can come up over the tree; the keys then belong to that.
    bool Covered() const;
    void OnTabSelected(SkillsTabWidget& tab);
    bool StepTab(int step);
    void SetupTabStats(const SkillsTabWidget& tab);
    void RefreshTabs() const;
    void OnWidgetSelected(SkillWidget& node);
    void Deselect();
    void OnSubmitStarted();
    void Unlock();
    void OnSkillPurchased();
    void RefreshPrice() const;
    void RefreshUnlockButton() const;
    void RefreshAmounts() const;
    void AnimateSkillSelected() const;

    StepInput steps;
    Ref<MenuOpenHandler> menuOpenHandler;
    /// Owns what is subscribed while the screen is enabled.
    std::optional<Object> bindings;
};

}  // namespace game
