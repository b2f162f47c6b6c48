#pragma once

#include "content/widgets/Widgets.h"
#include "screens/options/SettingElements.h"

// One row of an options page: a name on the left and its control on the right.
namespace game::content {

inline constexpr Vec2 kOptionRowSize{1300, 128};

/// With `selectable`, keys and gamepads reach the control through the selection; otherwise the page highlights the row.
void DressRow(SettingMultiChoiceElement& element, std::string_view key, bool selectable);
void DressRow(SettingsSliderElement& element, std::string_view key, bool selectable);

template <class Element>
Element& OptionRow(ui::Parent rows, std::string_view key, bool selectable = false) {
    auto& element = ui::Card(rows, ui::Centered(kOptionRowSize)).gameObject->Add<Element>();
    element.gameObject->name = key;
    DressRow(element, key, selectable);
    return element;
}

}  // namespace game::content
