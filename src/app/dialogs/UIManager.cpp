#include "app/dialogs/UIManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/ui/EventSystem.h"

namespace game {
namespace {

/// Without its namespaces.
std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = full ? full.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void UIManager::Init() {
    dialogs.clear();
    for (Dialog* dialog : gameObject->GetAllInChildren<Dialog>(Search::IncludeInactive)) {
        const std::type_info& type = typeid(*dialog);
        if (Find(type)) {
            Log::Error("Dialog {} is in the scene twice", ClassName(type));
        } else {
            dialogs.push_back({&type, dialog});
        }
    }
    for (const Entry& entry : dialogs) entry.dialog->Init();
}

void UIManager::Process(float delta) {
    for (const Entry& entry : dialogs) {
        if (entry.dialog && entry.dialog->ProcessInactive()) entry.dialog->Process(delta);
    }
}

bool UIManager::IsMouseOverUi() { return Use<EventSystem>().IsPointerOverUi(); }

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
