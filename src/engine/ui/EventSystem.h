#pragma once

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/DeviceEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Makes a screen modal for keys and gamepads: while it is the scope enabled last, only controls under it can hold the
/// selection. When it goes, the scope beneath gets back the selection it had.
class SelectionScope : public Component {
public:
    /// Taken at the first key press that finds nothing selected; otherwise the first usable control is.
    Ref<Selectable> fallback;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    Ref<Selectable> remembered;
};

/// Turns the mouse, fingers, keys and gamepad into pointer and selection events: Use<EventSystem>().
/// It runs after the input actions' callbacks.
class EventSystem : public System {
public:
    EventSystem();

    Selectable* Selected() const { return selected; }
    GameObject* SelectedObject() const { return selected ? selected->gameObject : nullptr; }
    /// Null clears the selection. Selecting what is selected, or a hidden control, does nothing.
    void Select(Selectable* control);
    void Select(GameObject& object) { Select(object.Get<Selectable>()); }

    /// Delivers a pointer click, as if it had really been made. A hidden or disabled control ignores it;
    /// any other also consumes this frame's submit press.
    void Click(Selectable& control);
    /// One press does one thing: a screen that has acted on the submit action calls this, and the selected control is
    /// then left alone. A press that changed the selection or opened or closed a scope is consumed by itself.
    void ConsumeSubmit();

    /// Whether the mouse or a finger is over a control or a blocking graphic.
    bool IsPointerOverUi() const;
    /// The topmost control or blocking graphic at a pixel.
    GameObject* HitTest(Vec2 pixels, bool touch = false) const;
    /// False while another screen's scope keeps the selection from the control.
    bool InScope(const Selectable& control) const;
    /// Where the selection would go from the control; null when nowhere.
    Selectable* Neighbour(const Selectable& from, Move move) const;

private:
    friend class PointerHandler;
    friend class Selectable;
    friend class SelectionScope;

    struct Pointer {
        int finger = 0;
        bool touch = false;
        Vec2 pixels{0, 0};
        Ref<GameObject> hovered;
        Ref<GameObject> pressed;
    };

    void Process();
    void Handle(const DeviceEvent& event);
    void Hover(Pointer& pointer, GameObject* target);
    void MovePointer(Pointer& pointer, Vec2 pixels);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer, bool click);
    void Forget(PointerHandler& handler);
    void Repeat();
    void Step(Move move);
    void OnScopeChanged();
    void Submit();
    void SelectFallback();

    Ref<Selectable> selected;
    std::vector<Selectable*> controls;
    std::vector<SelectionScope*> scopes;
    Pointer mouse;
    std::vector<Pointer> fingers;
    std::optional<Move> stickMove;
    float repeatIn = 0;
    uint64_t consumedFrame = 0;
    bool restoreSelection = false;
    bool targetsChanged = false;
};

}  // namespace engine
