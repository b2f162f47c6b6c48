/*
 * Runs one tab of the skill tree: it passes its button's selection on as OnTabSelected, shows or
 * hides its content and marks the selected node. The owner of the tabs answers that event with
 * Close on the others and Open on this one. The nodes are gathered at the first enabling, so
 * SelectOnly and the afford indicator find none before it. The gun variant picks its content first
 * and then lets the base class gather from it.
 */
#include "world/skilltree/SkillsTabWidget.h"

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "engine/ui/Image.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareWeaponSelection.h"
#include "world/skilltree/SkillWidget.h"

namespace game {

bool SkillsTabWidget::IsTabLocked() const {
    // A tab that requires index 2 is locked at index 1 and open from index 2 on.
    return Game::Current()->difficultyManager->SelectedDifficultyIndex < requiredDifficultyIndex;
}

void SkillsTabWidget::OnCreate() {
    button = gameObject->Get<UIButton>();
    const bool locked = IsTabLocked();
    canAffordImage->gameObject->SetActive(!locked);
    lockObject->SetActive(locked);
    if (locked) outlineImage->color = kWhite.Scaled(0.5F);
}

void SkillsTabWidget::OnEnable() {
    if (!std::exchange(initialized, true)) {
        skillsWidgets = tabContent->GetAllInChildren<SkillWidget>(Search::IncludeInactive);
    }
    button->OnSelected.Subscribe(this, [this] { OnTabSelected.Raise(*this); });
    for (SkillWidget* node : skillsWidgets) {
        node->OnWidgetSelected.Subscribe(this, [this](const SkillWidget& selected) { SelectOnly(&selected); });
    }
}

void SkillsTabWidget::OnDisable() {
    button->OnSelected.Unsubscribe(this);
    for (SkillWidget* node : skillsWidgets) node->OnWidgetSelected.Unsubscribe(this);
}

void SkillsTabWidget::SelectOnly(const SkillWidget* node) const {
    // A null argument equals no entry, so each node is deselected.
    for (SkillWidget* each : skillsWidgets) each->SetSelected(each == node);
}

void SkillsTabWidget::ScaleTo(float scale, float seconds) {
    scaleTween.Kill();  // the slower opening would outlast a closing that follows at once
    scaleTween = TweenScale(*rectTransform->gameObject, scale, seconds).SetEase(Ease::InSine).InRealTime();
}

void SkillsTabWidget::Open() {
    ScaleTo(1.2F, 0.12F);
    tabContent->SetActive(true);
    SelectOnly(nullptr);

    GameObject& highlight = *selectedHighlightRect->gameObject;
    highlight.SetActive(true);
    highlight.SetLocalScale(1);
    // The pulse loops forever, so the last one has to be ended here or a second would run on top
    // of it.
    selectionPulseTween.Kill();
    selectionPulseTween =
        PunchScale(highlight, kOne * 0.025F, 1.2F, 0, 0).SetEase(Ease::Linear).SetLoops(Tween::kForever).InRealTime();
}

void SkillsTabWidget::Close() {
    SelectOnly(nullptr);
    ScaleTo(1, 0.08F);
    tabContent->SetActive(false);
    selectedHighlightRect->gameObject->SetActive(false);
}

void SkillsTabWidget::RefreshCanAffordIndicator() const {
    // With no nodes gathered this is false and the indicator turns red.
    const bool any = std::ranges::any_of(skillsWidgets, &SkillWidget::CanPurchase);
    canAffordImage->color = any ? App::Database->green : App::Database->red;
}

void GunSkillsTabWidget::OnEnable() {
    const GunConfig* gun = GamePrepareDialog::Find()->weaponSelection->SelectedGunConfig;
    const auto match = std::ranges::find_if(gunContentWidget, [gun](const GunContentWidget& entry) {
        return gun && entry.gunConfig->displayName == gun->displayName;
    });
    // Without a gun or a matching entry, the content already assigned stays in use.
    if (match != gunContentWidget.end()) {
        tabContent = match->skillsContent;
        for (const GunContentWidget& entry : gunContentWidget) entry.skillsContent->SetActive(&entry == &*match);
        button->navigation.down = match->defaultButton;
    }
    SkillsTabWidget::OnEnable();
}

}  // namespace game
