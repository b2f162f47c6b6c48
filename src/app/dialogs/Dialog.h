#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// A screen or overlay under the scene's UIManager. It is open exactly while its object is active.
class Dialog : public Component {
public:
    Selectable* defaultItemSelection = nullptr;
    /// Where cancelling returns to; set by Forward.
    Ref<Dialog> exitToDialog;
    Event<> OnOpened;
    Event<> OnClosed;

    bool Opened() const { return gameObject->ActiveInHierarchy(); }
    void Init() { OnInit(); }
    void Open(const Callback& callback = {});
    void Close(const Callback& callback = {});
    void SelectButton() {}

    /// Whether a run must stand still for as long as this dialog is open.
    virtual bool HoldsPause() const { return false; }
    /// Whether the manager calls Process every frame, open or not.
    virtual bool ProcessInactive() { return false; }
    virtual void Process(float delta);
    virtual void OnInit() {}
    /// Takes the place of `from` without events or reports, and remembers it for OnCancel.
    virtual void Forward(Dialog* from, const Callback& callback = {});
    virtual void OnOpen();
    virtual void OnClose() {}
    virtual void OnCancel();
};

/// A dialog that the cancel action never closes.
class NavigationDialog : public Dialog {
public:
    std::vector<Ref<RectTransform>> rebuildRects;

    void RebuildLayout();
    void OnInit() override;
    void OnCancel() override {}
};

}  // namespace game
