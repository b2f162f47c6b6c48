/*
 * Fills the small display pieces of the loadout pages. A statistic row shows just what it is
 * handed, while the skill card follows the character page by itself: it listens while enabled and
 * redraws at each choice.
 */
#include "screens/prerun/LoadoutWidgets.h"

#include "app/frame/App.h"
#include "app/frame/Extensions.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {

void StatInfoWidget::Setup(std::string_view titleKey, std::string_view amount, float fill, bool upgradable) const {
    titleText->SetKey(titleKey);
    amountText->SetText(amount);
    slider->SetValue(fill);
    upgradeObj->SetActive(upgradable);
}

void CharacterSpecialSkillWidget::OnEnable() {
    GamePrepareCharacterSelection& page = *GamePrepareDialog::Find()->characterSelection;
    page.OnCharacterSelected.Subscribe(this, &CharacterSpecialSkillWidget::Refresh);
    // A choice made before the card was enabled raised no event here, so the current one is drawn
    // at once.
    Refresh(page.SelectedCharacterConfig);
}

void CharacterSpecialSkillWidget::OnDisable() {
    // While the scene unloads, the dialog may be gone already and is not looked up.
    if (!SceneUnloading()) GamePrepareDialog::Find()->characterSelection->OnCharacterSelected.Unsubscribe(this);
}

void CharacterSpecialSkillWidget::Refresh(const CharacterConfig* config) const {
    // No character is chosen until the page has selected one; the card then keeps what it shows.
    if (!config) return;
    const SpecialSkillConfig& skill = config->specialSkillConfig;
    const bool unlocked = Extensions::Contains(App::gameSaveData.unlockedSkills, skill.title);
    skillImage->sprite = unlocked ? skill.sprite : lockedSprite;
    titleText->SetKey(skill.title);
    descriptionText->SetKey(unlocked ? std::string_view(skill.description) : "LOCKED_CHARACTER_SKILL_DESCRIPTION");
}

}  // namespace game
