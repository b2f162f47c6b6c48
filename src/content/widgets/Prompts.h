#pragma once

#include "content/widgets/Widgets.h"
#include "engine/input/InputAction.h"

// Widgets that follow the device last used.
namespace game::content::ui {

/// Flags; the keyboard and the mouse count as one.
enum Devices : uint8_t { kKeyboard = 1, kGamepad = 2, kTouch = 4 };

/// A rectangle whose content is active only for those devices: OnlyFor(parent, kKeyboard | kGamepad).
/// Build under what it returns.
RectTransform& OnlyFor(Parent parent, unsigned devices, const Place& place = Fill());

/// The key cap, mouse button or pad button of an action, as tall as its place; long key names widen it.
/// For touch it shows `touchIcon`, or nothing.
RectTransform& Prompt(Parent parent, const InputAction* action, const Place& place, std::string_view touchIcon = "");
/// A prompt that sits on the top left corner of a button.
RectTransform& CornerPrompt(Parent button, const InputAction* action);
/// The glyph of one control, whatever the device.
RectTransform& ControlGlyph(Parent parent, Control control, const Place& place);

}  // namespace game::content::ui
