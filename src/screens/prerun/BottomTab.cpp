/*
 * Keeps the bottom bar and the pre-run screen's page in step. A press on a tab marks it active,
 * tells the group to clear the previous tab, and opens the page through a table indexed by
 * menuEnum. In the other direction, a change of the screen's state makes the group recompute which
 * tab is active. The order of bottomTabs decides where the menu keys step, while menuEnum decides
 * which page a tab opens.
 */
#include "screens/prerun/BottomTab.h"

#include "app/input/InputManager.h"
#include "app/services/AnalyticsManager.h"
#include "engine/core/Assets.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game::kelmora::UI {
namespace {
using PrepareState = GamePrepareDialog::PrepareState;

// Fallback position in the bar, which assumes the main tab is third.
constexpr int kMainTab = 2;
constexpr float kActiveIconHeight = 150;
constexpr float kActiveIconScale = 1.5F;
constexpr float kRestingIconHeight = 90;
constexpr float kRestingIconScale = 0.9F;

// The rows are looked up by the enum's number, so a new enum value needs its row at the same
// position.
struct TabPage {
    std::string_view name;
    PrepareState state;
    void (GamePrepareDialog::*open)();
};
// By GamePrepareMenuEnum.
constexpr TabPage kPages[] = {{"SHOP", PrepareState::Shop, &GamePrepareDialog::OpenShopMenu},
                              {"HERO", PrepareState::CharacterSelection, &GamePrepareDialog::OpenCharacterMenu},
                              {"MAIN", PrepareState::Confirmed, &GamePrepareDialog::OpenMainMenu},
                              {"WEAPON", PrepareState::GunSelection, &GamePrepareDialog::OpenWeaponMenu},
                              {"TALENT", PrepareState::DifficultySelection, &GamePrepareDialog::OpenDifficultyMenu}};
}  // namespace

void BottomTab::OnCreate() {
    // Remembered before OnCheckUnlock, which may put the padlock in its place; unlocking later
    // restores this sprite.
    originalIcon = icon->sprite;
    background->sprite = bgSprites[isActive ? 1 : 0];
    OnCheckUnlock();
}

void BottomTab::OnFirstFrame() { button->OnClick.Subscribe(this, &BottomTab::Select); }

void BottomTab::SetIsUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    icon->sprite = unlocked ? originalIcon : Assets<Sprite>::Find("UI_icon_lock_main");
    button->interactable = unlocked;
}

void BottomTab::SetIsActive(bool active) {
    isActive = active;
    tabName->gameObject->SetActive(active);
    background->sprite = bgSprites[active ? 1 : 0];
    background->Rect().SetSizeDelta(active ? sizeDeltaActive : sizeDeltaNormal);
    icon->Rect().SetAnchoredPosition({0, active ? kActiveIconHeight : kRestingIconHeight});
    icon->gameObject->SetLocalScale(active ? kActiveIconScale : kRestingIconScale);
}

void BottomTab::SetNotificationType(NotificationType type) const {
    // None has no sprite, so the list is shifted by one: LevelUp is 2 and uses entry 1. None
    // leaves the old sprite and only hides the image.
    if (type != NotificationType::None) notiImg->sprite = notiSprs.at(size_t(type) - 1);
    notiImg->gameObject->SetActive(type != NotificationType::None);
}

void BottomTab::Select() {
    GamePrepareDialog& screen = *GamePrepareDialog::Find();
    // An active tab ignores presses, so its page is not opened twice.
    if (isActive || !screen.TakesInput()) return;
    SetIsActive(true);
    // Runs after this tab became active, and the group then deactivates the one before it.
    if (callback) callback(*this);
    const TabPage& page = kPages[size_t(menuEnum)];
    AnalyticsManager::instance->OnButtonClick(page.name);
    (screen.*page.open)();
}

void BottomTabGroup::OnCreate() {
    // Registered on creation, before the tabs subscribe to their clicks on the first frame.
    for (BottomTab* tab : bottomTabs) tab->RegisterPanel([this](BottomTab& selected) { OnTab(selected); });
}

void BottomTabGroup::OnFirstFrame() {
    // Called once by hand, because the page set before the subscription raises no further event.
    FollowPage();
    GamePrepareDialog::Find()->OnPrepareStateChanged.Subscribe(this, &BottomTabGroup::FollowPage);
    InputManager::Instance->menuLeftInputAction.Started.Subscribe(this, [this] { Step(-1); });
    InputManager::Instance->menuRightInputAction.Started.Subscribe(this, [this] { Step(1); });
}

void BottomTabGroup::OnTab(BottomTab& tab) {
    // Without the comparison, a tab reported again would switch itself off.
    if (bottomTabSelected && bottomTabSelected != &tab) bottomTabSelected->UnSelect();
    bottomTabSelected = &tab;
}

int BottomTabGroup::GetCunrrentIndexTab() const {
    const auto active = std::find_if(bottomTabs.begin(), bottomTabs.end(), [](auto* tab) { return tab->IsActive(); });
    return active == bottomTabs.end() ? kMainTab : int(active - bottomTabs.begin());
}

// Next and Back change the page too, and a tab left active for another page could not be pressed.
void BottomTabGroup::FollowPage() {
    const PrepareState state = GamePrepareDialog::Find()->GamePrepareState();
    // Stays null when no unlocked tab matches the page, which makes Step ignore the menu keys.
    bottomTabSelected = nullptr;
    for (BottomTab* tab : bottomTabs) {
        // A locked tab is never shown as active, even on its own page.
        tab->SetIsActive(tab->isUnlocked && kPages[size_t(tab->menuEnum)].state == state);
        if (tab->IsActive()) bottomTabSelected = tab;
    }
}

void BottomTabGroup::Step(int direction) const {
    // No tab is active on the chapter page, where the same keys choose the chapter.
    if (!Running() || !bottomTabSelected) return;
    const int index = GetCunrrentIndexTab() + direction;
    // Stops at the ends instead of wrapping: with five tabs, 4 + 1 = 5 does nothing. A locked
    // neighbour blocks the step and is not skipped.
    if (index >= 0 && index < int(bottomTabs.size()) && bottomTabs[index]->isUnlocked) SelectBottom(index);
}

}  // namespace game::kelmora::UI
