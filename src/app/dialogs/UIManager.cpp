/*
 * Keeps a register of the scene's dialogs, keyed by their dynamic type. Init fills it, inactive
 * dialogs included, and must run before the lookups; Process then drives those that ask for it,
 * and the pause checks go through the same list.
 */
#include "app/dialogs/UIManager.h"

#include "app/frame/App.h"
#include "engine/ui/EventSystem.h"

namespace game {

void UIManager::Init() {
    dialogs.clear();
    for (Dialog* dialog : gameObject->GetAllInChildren<Dialog>(Search::IncludeInactive)) {
        const std::type_info& type = typeid(*dialog);
        // The first of two wins; the second gets neither Init nor Process from here.
        if (Find(type)) {
            Log::Error("Dialog {} is in the scene twice", ClassName(type));
        } else {
            dialogs.push_back({&type, dialog});
        }
    }
    // Initialised only once the list is complete, so that a dialog can already look up the others.
    for (const Entry& entry : dialogs) entry.dialog->Init();
}

void UIManager::Process(float delta) {
    for (const Entry& entry : dialogs) {
        if (entry.dialog && entry.dialog->ProcessInactive()) entry.dialog->Process(delta);
    }
}

bool UIManager::IsMouseOverUi() { return Use<EventSystem>().IsPointerOverUi(); }

bool UIManager::IsPauseHeld(const Dialog* except) const {
    const auto holds = [except](const Dialog* dialog) {
        return dialog && dialog != except && dialog->Opened() && dialog->HoldsPause();
    };
    return std::ranges::any_of(dialogs, holds, &Entry::dialog);
}

void UIManager::ResumeGameAfter(const Dialog& leaving) const {
    // The leaving dialog is still open at this point and would otherwise hold the pause itself.
    if (!IsPauseHeld(&leaving)) App::ResumeGame();
}

Dialog* UIManager::Find(const std::type_info& type) const {
    // One program has one record for each class; comparing the records themselves would compare their names.
    const auto found = std::ranges::find(dialogs, &type, &Entry::type);
    return found != dialogs.end() ? found->dialog.Get() : nullptr;
}

Dialog* UIManager::Require(const std::type_info& type) const {
    Dialog* dialog = Find(type);
    if (!dialog) Log::Error("Dialog {} not found", ClassName(type));
    return dialog;
}

}  // namespace game
