/*
 * Shows and hides a panel by switching its canvas group's input and telling each tweener beneath
 * it to show or hide. Hide also deactivates the panel, whereas HideKeepingActive stops after the
 * animation has been asked for.
 */
#include "app/controls/Panel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace game {

void Panel::OnCreate() {
    if (!closeButton) return;
    closeButton->OnClick.Subscribe(this, [this] {
        Hide();
        // Runs after the panel has been hidden, and only for the close button: a direct call to
        // Hide does not reach it.
        if (closeCallback) closeCallback();
    });
}

void Panel::SetShown(bool shown) {
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksPointer = shown;
    for (UITweener* tweener : gameObject->GetAllInChildren<UITweener>()) shown ? tweener->Show() : tweener->Hide();
}

void Panel::Show() {
    gameObject->SetActive(true);
    SetShown(true);
}

void Panel::HideKeepingActive() { SetShown(false); }

void Panel::Hide() {
    SetShown(false);
    for (UITweener* tweener : gameObject->GetAllInChildren<UITweener>()) tweener->SetOff();
    Deactivate();
}

void Panel::SelectDefault() const {
    if (defaultCloseButton) defaultCloseButton->Select();
}

}  // namespace game
