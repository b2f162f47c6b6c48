/*
 * Listens to the back button and the cancel action while the page is enabled, and sends both to
 * OnCancel.
 */
#include "screens/options/OptionsPage.h"

#include "app/controls/UIButton.h"
#include "app/input/InputManager.h"
#include "app/sound/AudioDB.h"
#include "screens/pause/AreYouSureDialog.h"

namespace game {

void OptionsPage::OnEnable() {
    InputAction& cancel = InputManager::Instance->cancelInputAction;
    // Forgets a press from an earlier opening, so a release without a new press here does nothing.
    cancelHeld = false;
    backButton->OnClick.Subscribe(this, &OptionsPage::OnBackClicked);
    cancel.Started.Subscribe(this, [this] { cancelHeld = !AreYouSureDialog::Showing(); });
    cancel.Canceled.Subscribe(this, &OptionsPage::CancelCanceled);
    if (sounds) Sounds().buttonSelect.Play2D();
}

void OptionsPage::OnDisable() {
    InputAction& cancel = InputManager::Instance->cancelInputAction;
    backButton->OnClick.Unsubscribe(this);
    cancel.Started.Unsubscribe(this);
    cancel.Canceled.Unsubscribe(this);
    if (sounds) Sounds().buttonSelect.Play2D();
}

void OptionsPage::CancelCanceled() {
    // The exchange uses up the press even if a question is showing by now, so one press can lead
    // back at most once.
    if (std::exchange(cancelHeld, false) && !AreYouSureDialog::Showing()) OnCancel();
}

}  // namespace game
