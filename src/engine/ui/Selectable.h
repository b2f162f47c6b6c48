#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Image;

struct PointerEvent {
    /// In canvas units from the centre of the screen.
    Vec2 position{0, 0};
    bool touch = false;
};

/// Hears the mouse and fingers over its rectangle. Drags and the release go to whoever took the press.
class PointerHandler : public UiComponent {
public:
    /// The mouse passes through it.
    bool touchOnly = false;
    /// Widens the target on every side.
    float hitMargin = 0;

    virtual bool TakesPointer(bool touch) const { return touch || !touchOnly; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp() {}
    /// After the release, when that was over the same object.
    virtual void OnPointerClick() {}

    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
};

class Selectable;

enum class Move { Up, Down, Left, Right };

struct SelectionLinks {
    /// Automatic goes to the nearest control wherever no link is set; Explicit follows only the links.
    /// None never takes the selection, not even from a press: for buttons on show during play.
    enum class Mode { Automatic, Explicit, None };
    Mode mode = Mode::Automatic;
    /// A link to a control that is hidden or disabled counts as not set.
    Ref<Selectable> up, down, left, right;
};

/// A control that can hold the selection. A pointer press selects it.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    /// False where the screen gives the submit action a meaning of its own.
    bool actsOnSubmit = true;
    SelectionLinks navigation;
    /// The control's face.
    Image* image = nullptr;

    /// Running, interactable, and under no group that forbids it.
    bool Usable() const;
    bool IsSelected() const;
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }
    void Select();

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    /// The base hands the selection on.
    virtual void OnMove(Move move);

    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp() override { pressed = false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool hovered = false;
    bool pressed = false;
};

class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick() override { Press(); }
    void OnSubmit() override { Press(); }

private:
    void Press() {
        if (Usable()) OnClick.Raise();
    }
};

}  // namespace engine
