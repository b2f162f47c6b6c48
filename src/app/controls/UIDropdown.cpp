/*
 * Plays the button sounds for a dropdown, each time after the base class has handled the event.
 */
#include "app/controls/UIDropdown.h"

#include "app/sound/AudioDB.h"

namespace game {

void UIDropdown::OnSubmit() {
    Dropdown::OnSubmit();
    Sounds().buttonClick.Play2D();
}

void UIDropdown::OnPointerClick() {
    Dropdown::OnPointerClick();
    Sounds().buttonClick.Play2D();
}

void UIDropdown::OnSelect() {
    Dropdown::OnSelect();
    Sounds().buttonSelect.Play2D();
}

}  // namespace game
