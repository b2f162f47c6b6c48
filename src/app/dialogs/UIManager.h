#pragma once

#include <typeinfo>
#include <vector>

#include "app/dialogs/Dialog.h"

namespace game {

/// Knows the dialogs under it by their exact class. Addressing one that the scene lacks logs an error and does nothing.
class UIManager : public Component {
public:
    void Init();
    void Process(float delta);
    static bool IsMouseOverUi();
    /// Whether any open dialog other than that one holds the pause.
    bool IsPauseHeld(const Dialog* except = nullptr) const;
    /// Resumes the game for a dialog that is about to close, unless another open one holds the pause. A lost device
    /// puts the pause menu over any of them, and they can then be closed in either order.
    void ResumeGameAfter(const Dialog& leaving) const;

    template <class T>
    T* GetDialog() const {
        return static_cast<T*>(Require(typeid(T)));
    }
    template <class T>
    void OpenDialog(const Callback& callback = {}) const {
        if (Dialog* dialog = GetDialog<T>()) dialog->Open(callback);
    }
    template <class T>
    void CloseDialog(const Callback& callback = {}) const {
        if (Dialog* dialog = GetDialog<T>()) dialog->Close(callback);
    }
    template <class T>
    void ForwardDialog(Dialog* exitToDialog, const Callback& callback = {}) const {
        if (Dialog* dialog = GetDialog<T>()) dialog->Forward(exitToDialog, callback);
    }

private:
    struct Entry {
        const std::type_info* type;
        Ref<Dialog> dialog;
    };
    Dialog* Find(const std::type_info& type) const;
    Dialog* Require(const std::type_info& type) const;

    std::vector<Entry> dialogs;  // in hierarchy order
};

}  // namespace game
