/*
 * Runs the opening, closing and cancelling of dialogs. Open activates the object before the OnOpen
 * hook, the event and the callback, while Close calls its hook with the object still active.
 * Forward links a dialog to the one it replaces, and OnCancel follows that link back.
 */
#include "app/dialogs/Dialog.h"

#include "app/frame/Async.h"
#include "app/input/InputManager.h"
#include "app/services/AnalyticsManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace game {

void Dialog::Open(const Callback& callback) {
    gameObject->SetActive(true);
    OnOpen();
    OnOpened.Raise();
    if (callback) callback();
    AnalyticsManager::instance->OnPopupShow(gameObject->name);
}

void Dialog::Close(const Callback& callback) {
    OnClose();
    Deactivate();
    OnClosed.Raise();
    if (callback) callback();
    AnalyticsManager::instance->OnPopupClose(gameObject->name);
}

void Dialog::Forward(Dialog* from, const Callback& callback) {
    // The replaced dialog is only switched off; its OnClose hook does not run.
    if (from) from->Deactivate();
    gameObject->SetActive(true);
    exitToDialog = from;
    OnOpen();
    if (callback) callback();
}

void Dialog::Process(float /*delta*/) {
    if (InputManager::Instance->cancelInputAction.Triggered()) OnCancel();
}

void Dialog::OnOpen() {
    if (!defaultItemSelection) return;
    if (auto* scope = gameObject->Get<SelectionScope>()) scope->fallback = defaultItemSelection;
    // The selection waits for the end of the frame, and is dropped if the dialog is destroyed
    // before then.
    Async::SkipFrame(this, [this] { Use<EventSystem>().Select(defaultItemSelection); });
    AnalyticsManager::instance->OnPopupShow(gameObject->name);
}

void Dialog::OnCancel() {
    if (!Opened()) return;
    // The earlier dialog opens before this one closes, so both are open for a moment.
    if (exitToDialog) exitToDialog->Open();
    Close();
}

void NavigationDialog::OnInit() {
    Dialog::OnInit();
    const auto rects = gameObject->GetAllInChildren<RectTransform>(Search::IncludeInactive);
    rebuildRects.assign(rects.begin(), rects.end());
}

void NavigationDialog::RebuildLayout() {
    Async::SkipFrame(this, [this] {
        for (RectTransform* rect : rebuildRects) {
            // A rectangle collected at the start may have been destroyed since.
            if (rect) engine::RebuildLayout(*rect);
        }
    });
}

}  // namespace game
