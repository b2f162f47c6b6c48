/*
 * Runs one tile of a loadout page: its outline, its size and its lock. A press or a call from the
 * page ends in Select, which marks the tile and raises OnChosen; the page answers by deselecting
 * the others. The tile never clears its own mark, so without a listening page several could look
 * chosen.
 */
#include "screens/prerun/LoadoutOption.h"

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {
namespace {
constexpr float kChosenScale = 1.1F;
constexpr float kGrowTime = 0.2F;
constexpr float kShrinkTime = 0.08F;
constexpr float kLockFadeTime = 0.2F;
}  // namespace

void LoadoutOption::OnCreate() {
    if (item) image->sprite = item.Icon();
}

void LoadoutOption::OnEnable() {
    // The chosen test also stops an echo: Select later selects the button itself, and that must
    // not choose the tile a second time.
    button->OnSelected.Subscribe(this, [this] {
        if (item && !chosen && !GamePrepareDialog::Find()->Starting()) Select();
    });
    SetLockVisuals();
}

void LoadoutOption::OnDisable() { button->OnSelected.Unsubscribe(this); }

void LoadoutOption::Select() {
    // The mark is set before OnChosen is raised, because the deferred button selection tests it.
    ShowChosen(true);
    SetSelectedInEventSystem();
    SetLockVisuals();
    OnChosen.Raise(item);
}

void LoadoutOption::Deselect() { ShowChosen(false); }

void LoadoutOption::ShowChosen(bool isChosen) {
    chosen = isChosen;
    const Color restingColor = item.Unlocked() ? kWhite : lockedOutlineColor;
    selectedOutline->color = chosen ? App::Database->yellow : restingColor;
    // Ends a grow or shrink still under way, so that two tweens don't pull at the scale.
    KillTweens(gameObject);
    TweenScale(*gameObject, chosen ? kChosenScale : 1, chosen ? kGrowTime : kShrinkTime)
        .SetEase(Ease::InSine)
        .InRealTime();
}

// The page calls this on every tile at each choice, which is how a fresh purchase loses its
// padlock.
void LoadoutOption::SetLockVisuals() {
    const bool locked = !item.Unlocked();
    lockIcon->SetActive(locked);
    KillTweens(image);
    TweenFade(*image, locked ? lockedAlpha : 1, kLockFadeTime).InRealTime();
}

void LoadoutOption::SetSelectedInEventSystem() {
    // By the time this runs another tile may have been chosen or the page hidden, so both are
    // tested again.
    Async::SkipFrame(this, [this] {
        if (chosen && Running()) button->Select();
    });
}

void GamePrepareCharacterSelectionOption::OnEnable() {
    LoadoutOption::OnEnable();
    SetNewSkillBadge();
}

void GamePrepareCharacterSelectionOption::SetNewSkillBadge() {
    const bool isNew = item.HasNewSkill();
    newLabel->SetActive(isNew);
    newBadge->SetActive(isNew);
}

void GamePrepareWeaponSelectionOption::ShowChosen(bool isChosen) {
    LoadoutOption::ShowChosen(isChosen);
    weaponPrefab->SetActive(isChosen);
}

}  // namespace game
