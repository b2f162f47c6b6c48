/*
 * Enters pointer handlers and controls with the event system while they are enabled and takes them
 * out again afterwards. Presses and moves become selection changes, which the event system
 * decides.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void PointerHandler::OnEnable() {
    ++Rect().parts.pointerHandlers;
    Use<EventSystem>().targetsChanged = true;
}

void PointerHandler::OnDisable() {
    --Rect().parts.pointerHandlers;
    Use<EventSystem>().Forget(*this);
}

bool Selectable::Usable() const {
    if (!interactable || !Running()) return false;
    // Starts at the control's own rectangle, so a group on the same object counts too.
    for (const RectTransform* rect = &Rect(); rect; rect = rect->ParentRect()) {
        if (rect->parts.group && !rect->parts.group->interactable) return false;
    }
    return true;
}

bool Selectable::IsSelected() const { return Use<EventSystem>().Selected() == this; }

void Selectable::Select() { Use<EventSystem>().Select(this); }

void Selectable::OnMove(Move move) {
    if (Selectable* next = Use<EventSystem>().Neighbour(*this, move)) next->Select();
}

void Selectable::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (!Usable()) return;
    pressed = true;
    Select();
}

void Selectable::OnEnable() {
    PointerHandler::OnEnable();
    Use<EventSystem>().controls.push_back(this);
}

void Selectable::OnDisable() {
    PointerHandler::OnDisable();
    auto& events = Use<EventSystem>();
    // Removed before OnDeselect runs, so a search for a neighbour from there cannot find this
    // control.
    std::erase(events.controls, this);
    if (!IsSelected()) return;
    // Cleared before OnDeselect, which therefore already finds the control unselected.
    events.selected = nullptr;
    events.ConsumeSubmit();
    if (!SceneUnloading()) OnDeselect();
}

}  // namespace engine
