#pragma once

#include "app/Prelude.h"
#include "engine/ui/Selectable.h"

namespace game {

/// The button of every screen: it reports its clicks, shrinks while pressed and announces its selection.
class UIButton : public Button {
public:
    bool muteSelectSound = false;
    /// The part that shrinks; may be empty.
    RectTransform* buttonRect = nullptr;
    Event<> OnSelected;
    Event<> OnDeselected;
    Event<> OnMouseEnter;
    Event<> OnMouseExit;

    void PlayButtonDownAnimation() const;
    void PlayButtonUpAnimation() const;

    void OnFirstFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp() override;
    void OnPointerExit() override;
    void OnSelect() override;
    void OnDeselect() override;
};

/// Widens under the pointer and while selected.
class MenuUIButton : public UIButton {
public:
    float defaultSizeX = 0;

    void OnCreate() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void SetWidened(bool widened);
};

/// Grows under the pointer.
class ScaleUIButton : public UIButton {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override;
};

/// A place for hover sounds; it plays none.
class ButtonSounds : public Component {
public:
    UIButton* button = nullptr;

    void OnCreate() override;
};

}  // namespace game
