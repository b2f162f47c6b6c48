#pragma once

#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"
#include "screens/prerun/LoadoutItem.h"

namespace game {

class UIButton;

/// One statistic's row on the character's or the gun's upgrade screen.
class UpgradableStatWidget : public Component, public IPoolable {
public:
    UIButton* button = nullptr;
    Text* titleText = nullptr;
    Text* currentStatValueText = nullptr;
    Text* increaseAmountText = nullptr;
    Text* upgradesProgressText = nullptr;
    Text* priceText = nullptr;
    GameObject* statLevelInProgressObj = nullptr;
    GameObject* statLevelMaxedObj = nullptr;
    /// For a statistic that has no levels to buy.
    GameObject* statFixedObj = nullptr;
    GameObject* selectedBackgroundObj = nullptr;
    GameObject* priceObject = nullptr;
    Slider* slider = nullptr;
    /// The value after one more level.
    Slider* increaseSlider = nullptr;
    /// The preview of the next level, which pulses while the row is selected.
    CanvasGroup* progressIncreaseCanvasGroup = nullptr;

    void Setup(const StatStanding& standing);
    void SetSelected(bool selected) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpgradesLevel() const;
    void SetPriceActive() const;
    float FillAt(float value) const;
    void SetProgressBar() const;
    void SetIncreaseProgressBar() const;
    void SelectStat();

    StatStanding stat;
};

}  // namespace game
