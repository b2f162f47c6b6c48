#pragma once

#include <vector>

#include "app/frame/GameObjectPool.h"
#include "app/upgrades/BaseUpgrade.h"
#include "engine/ui/UiFwd.h"

// The rows of text that explain skills.
namespace game {

class SkillWidget;

/// The present value of one statistic that the open tab's skills touch.
class StatCurrentInfo : public Component, public IPoolable {
public:
    RectTransform* rectTransform = nullptr;
    Text* statTitle = nullptr;
    Text* statNumber = nullptr;
    GameObject* lockedObject = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Setup(UpgradeTypeEnum type) const;
};

/// One reward of the selected skill.
class StatsValuesWidget : public Component {
public:
    /// Holds the arrow and the three numbers.
    GameObject* increaseInfoObject = nullptr;
    GameObject* arrow = nullptr;
    Text* descriptionText = nullptr;
    Text* currentAmountText = nullptr;
    Text* previewAmountText = nullptr;
    Text* increaseAmountText = nullptr;
    UpgradeReward upgradeReward;

    /// "10 > 12  +20%".
    void SetupNotPurchasedSkill(const UpgradeReward& reward);
    /// "+20%".
    void SetupPurchasedSkill(const UpgradeReward& reward);
    /// "20%": a value that an unlock would bring.
    void SetupUnlockableNotPurchasedSkill(const UpgradeReward& reward);

private:
    void Describe(const UpgradeReward& reward, bool withComparison);
    void ShowAmount(Text& text, bool withSign, Color color) const;
};

/// The selected skill's name, picture and rewards.
class SkillTitleInfoWidget : public Component {
public:
    Text* skillTitleText = nullptr;
    Image* skillImage = nullptr;
    Image* skillBackgroundImage = nullptr;
    std::vector<StatsValuesWidget*> statValues;

    void OnWidgetSelected(const SkillWidget& node) const;
};

}  // namespace game
