/*
 * Draws one statistic's level, price, value bar and next-level preview from a copy of its
 * standing. The dialog calls Setup when it opens and again after a purchase, then SetSelected,
 * which reads the copy to decide whether the preview pulses. A click on the row only asks the
 * parent dialog to select it; nothing is bought here.
 */
#include "screens/stats/UpgradableStatWidget.h"

#include "app/controls/UIButton.h"
#include "app/run/Helper.h"
#include "engine/ui/Ui.h"
#include "screens/stats/StatsDialog.h"

namespace game {
namespace {
constexpr float kBarDelay = 0.1F;
constexpr float kBarTime = 0.15F;
constexpr float kPulseTime = 0.5F;
}  // namespace

void UpgradableStatWidget::OnEnable() { button->OnClick.Subscribe(this, &UpgradableStatWidget::SelectStat); }

void UpgradableStatWidget::OnDisable() { button->OnClick.Unsubscribe(this); }

void UpgradableStatWidget::SelectStat() { gameObject->GetInParents<StatsDialog>()->SetSelectedWidget(*this); }

void UpgradableStatWidget::Setup(const StatStanding& standing) {
    // Kept first, because all the steps below and later SetSelected calls read it.
    stat = standing;
    titleText->SetKey(stat.title);
    SetUpgradesLevel();
    SetPriceActive();
    SetProgressBar();
    SetIncreaseProgressBar();
}

void UpgradableStatWidget::SetUpgradesLevel() const {
    // A statistic without levels gets the fixed label rather than the maxed one.
    statLevelMaxedObj->SetActive(stat.maxed && stat.levels > 0);
    statFixedObj->SetActive(stat.levels == 0);
    statLevelInProgressObj->SetActive(!stat.maxed);
    upgradesProgressText->Format("{}/{}", stat.level, stat.levels);
}

void UpgradableStatWidget::SetPriceActive() const {
    priceObject->SetActive(!stat.maxed);
    priceText->SetNumber(stat.nextLevelPrice);
}

// A statistic that falls with its level draws what is left of 1, so that a longer bar is always better.
float UpgradableStatWidget::FillAt(float value) const {
    // With a value of 0.4 that falls by 0.1 a level, the bar stands at 0.6 and the preview at 1 -
    // 0.3 = 0.7, so the preview is the longer of the two.
    return stat.increasePerLevel < 0 ? 1 - value : stat.ShareOfMaximum(value);
}

void UpgradableStatWidget::SetProgressBar() const {
    const std::string shown = ShortDecimal(Helper::RoundToDecimals(stat.value, 2));
    // A rising statistic is written against its maximum, such as "12/30"; a falling one is written
    // alone.
    currentStatValueText->SetText(stat.increasePerLevel < 0 ? shown : shown + "/" + ShortDecimal(stat.maximum));
    // A second Setup can come while the bar is still moving, and two tweens would pull it to
    // different values.
    KillTweens(slider);
    TweenSliderValue(*slider, FillAt(stat.value), kBarTime).SetEase(Ease::Linear).SetDelay(kBarDelay).InRealTime();
}

void UpgradableStatWidget::SetIncreaseProgressBar() const {
    increaseSlider->SetValue(FillAt(stat.value + stat.increasePerLevel));
    // A negative step brings its own minus sign, so only a rising one needs a sign added.
    increaseAmountText->SetText((stat.increasePerLevel < 0 ? "" : "+") + ShortDecimal(stat.increasePerLevel));
}

void UpgradableStatWidget::SetSelected(bool selected) const {
    selectedBackgroundObj->SetActive(selected);
    // The pulse loops for ever, so it has to be killed here, and the preview is made transparent
    // for a row that is unselected or maxed.
    KillTweens(progressIncreaseCanvasGroup);
    progressIncreaseCanvasGroup->alpha = 0;
    if (!selected || stat.maxed) return;
    TweenFade(*progressIncreaseCanvasGroup, 1, kPulseTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopKind::Yoyo)
        .InRealTime();
}

}  // namespace game
