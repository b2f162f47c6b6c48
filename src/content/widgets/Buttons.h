#pragma once

#include "app/controls/UIButton.h"
#include "app/controls/UIDropdown.h"
#include "content/widgets/Widgets.h"

// The themed controls. Each brightens under the pointer, greys when disabled and wears a bright ring while selected.
// `name` is the object's name, which click reports carry. T is UIButton or any other Button.
namespace game::content::ui {

enum class ButtonStyle {
    Main,
    Secondary,
    Danger,
    Tile,  // a flat card, for choices and tabs
    Bare   // only the ring: the caller draws the face under `body`
};

struct ButtonLook {
    /// Everything that is seen; it shrinks while pressed.
    RectTransform* body = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;
    Image* icon = nullptr;
    Image* ring = nullptr;
};

/// Converts to the button, so it can be assigned straight to a dialog's field.
template <class T>
struct ButtonParts : ButtonLook {
    T* button = nullptr;
    operator T*() const { return button; }
    T* operator->() const { return button; }
};

/// Gives a control its face, with a label by key, an icon, both or neither.
ButtonLook Dress(Selectable& control, ButtonStyle style, std::string_view key, std::string_view icon,
                 float radius = kControlRadius);

template <class T = UIButton>
ButtonParts<T> StyledButton(Parent parent, std::string name, ButtonStyle style, std::string_view key,
                            std::string_view icon, const Place& place, float radius = kControlRadius) {
    T& button = Node(parent, std::move(name), place).gameObject->template Add<T>();
    const ButtonLook look = Dress(button, style, key, icon, radius);
    if constexpr (std::is_base_of_v<UIButton, T>) button.buttonRect = look.body;
    return {look, &button};
}

/// Amber: the one thing that the screen is for. With an empty key the label is left to the game.
template <class T = UIButton>
ButtonParts<T> MainButton(Parent parent, std::string name, std::string_view key, const Place& place,
                          std::string_view icon = "") {
    return StyledButton<T>(parent, std::move(name), ButtonStyle::Main, key, icon, place);
}
template <class T = UIButton>
ButtonParts<T> SecondaryButton(Parent parent, std::string name, std::string_view key, const Place& place,
                               std::string_view icon = "") {
    return StyledButton<T>(parent, std::move(name), ButtonStyle::Secondary, key, icon, place);
}
/// Round, with only an icon.
template <class T = UIButton>
ButtonParts<T> IconButton(Parent parent, std::string name, std::string_view icon, const Place& place,
                          ButtonStyle style = ButtonStyle::Secondary) {
    return StyledButton<T>(parent, std::move(name), style, "", icon, place, Image::kRound);
}
/// An empty card to fill through `body`.
template <class T = UIButton>
ButtonParts<T> TileButton(Parent parent, std::string name, const Place& place) {
    return StyledButton<T>(parent, std::move(name), ButtonStyle::Tile, "", "", place);
}

/// Keeps a control out of the selection: for buttons on show during play, and ones that an action already works.
template <class T>
T PointerOnly(T control) {
    control->navigation.mode = SelectionLinks::Mode::None;
    return control;
}

/// A round, translucent button that holds an action down.
ButtonParts<OnScreenButton> ActionButton(Parent parent, std::string name, InputAction* action, std::string_view icon,
                                         const Place& place);
/// The touch stick; `place` is the area that starts it.
FloatingJoystick& Joystick(Parent parent, const Place& place);

/// A tile with a tick box and a label that stands as it is (call label->SetKey for a translated one).
ButtonParts<Toggle> Choice(Parent parent, std::string name, std::string_view text, const Place& place,
                           ToggleGroup* group = nullptr);
Slider& SliderControl(Parent parent, std::string name, const Place& place, float min = 0, float max = 1);
/// A slider that only shows a value from 0 to 1. Without a track it can lie over another.
Slider& Meter(Parent parent, const Place& place, Color color = kAmber, bool track = true);
UIDropdown& DropdownControl(Parent parent, std::string name, const std::vector<std::string>& options,
                            const Place& place);

}  // namespace game::content::ui
