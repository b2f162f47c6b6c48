/*
 * Draws the glyphs of keys and pad buttons, and shows the ones that suit the device last used.
 * Prompt builds a branch for each kind of device through OnlyFor, and ControlGlyph finds the
 * control's row in kGlyphs for DrawGlyph to draw. The glyphs are drawn once, from the bindings at
 * that moment; afterwards a DeviceFilter only switches branches on and off, so a later change of
 * binding needs a new prompt.
 */
#include "content/widgets/Prompts.h"

#include "engine/input/Input.h"

namespace game::content::ui {
namespace {

/// Switches a child on for some devices only.
class DeviceFilter : public Component {
public:
    DeviceFilter(GameObject& shown, unsigned shownFor) : content(&shown), devices(shownFor) {}

    // The enable handler doubles as the listener, so one check serves both a change of device and
    // a holder that is shown again after the device has changed.
    void OnCreate() override { Use<Input>().OnLastDeviceChanged.Subscribe(this, &DeviceFilter::OnEnable); }
    void OnEnable() override {
        const Device device = Use<Input>().LastDevice();
        // Whatever is neither gamepad nor touch counts as keyboard, the mouse included.
        const Devices flag = device == Device::Gamepad ? kGamepad : device == Device::Touch ? kTouch : kKeyboard;
        content->SetActive((devices & flag) != 0);
    }

private:
    GameObject* content;
    unsigned devices;
};

enum class Form { Key, PadButton, Shoulder, Picture };

struct Glyph {
    Control control;
    Form form;
    /// A caption, or the name of an icon.
    std::string_view text;
    Color color = kCream;
};

// Rows are found by control, so their order is free. The assertion below stops the build when a
// new Control has no row here.
constexpr Glyph kGlyphs[] = {
    {Control::KeyW, Form::Key, "W"},
    {Control::KeyA, Form::Key, "A"},
    {Control::KeyS, Form::Key, "S"},
    {Control::KeyD, Form::Key, "D"},
    {Control::KeyUp, Form::Key, "↑"},
    {Control::KeyDown, Form::Key, "↓"},
    {Control::KeyLeft, Form::Key, "←"},
    {Control::KeyRight, Form::Key, "→"},
    {Control::KeySpace, Form::Picture, "key_space"},
    {Control::KeyEnter, Form::Key, "Enter"},
    {Control::KeyEscape, Form::Key, "Esc"},
    {Control::KeyTab, Form::Key, "Tab"},
    {Control::KeyP, Form::Key, "P"},
    {Control::KeyR, Form::Key, "R"},
    {Control::KeyF, Form::Key, "F"},
    {Control::KeyQ, Form::Key, "Q"},
    {Control::KeyE, Form::Key, "E"},
    {Control::MouseLeft, Form::Picture, "mouse_left"},
    {Control::MouseRight, Form::Picture, "mouse_right"},
    {Control::PadSouth, Form::PadButton, "A", kGood},
    {Control::PadEast, Form::PadButton, "B", kBad},
    {Control::PadWest, Form::PadButton, "X", kFrost},
    {Control::PadNorth, Form::PadButton, "Y", kAmber},
    {Control::PadStart, Form::Picture, "pad_start"},
    {Control::PadLeftShoulder, Form::Shoulder, "LB"},
    {Control::PadRightShoulder, Form::Shoulder, "RB"},
    {Control::PadLeftTrigger, Form::Shoulder, "LT"},
    {Control::PadRightTrigger, Form::Shoulder, "RT"},
    {Control::PadRightStickPress, Form::Shoulder, "RS"},
    {Control::PadUp, Form::PadButton, "↑"},
    {Control::PadDown, Form::PadButton, "↓"},
    {Control::PadLeft, Form::PadButton, "←"},
    {Control::PadRight, Form::PadButton, "→"},
    {Control::PadLeftStick, Form::Picture, "pad_stick"},
    {Control::PadRightStick, Form::Picture, "pad_stick"},
};
static_assert(std::size(kGlyphs) == size_t(Control::Count));

void DrawGlyph(Parent parent, const Glyph& glyph, float height) {
    if (glyph.form == Form::Picture) {
        Icon(parent, glyph.text, Sized(height * 1.6F, height));
        return;
    }
    const bool key = glyph.form == Form::Key;
    // Arrows take several bytes in UTF-8, so length alone would make them words. Their first byte
    // is 0x80 or more, while that of "Esc" is plain ASCII.
    const bool word = glyph.text.size() > 1 && uint8_t(glyph.text[0]) < 0x80;
    // At a height of 50, "W" gets a square cap and "Esc" one 75.5 wide.
    const float width = height * (word ? 0.85F + 0.22F * float(glyph.text.size()) : 1);
    Image& cap = Box(parent, Sized(width, height), key ? kCream : kNight,
                     glyph.form == Form::PadButton ? Image::kRound : height * 0.24F);
    cap.outlineWidth = height * 0.06F;
    cap.outlineColor = key ? kNight : glyph.color;
    if (key) cap.gradient = kWhite.Scaled(0.84F);
    Value(cap, glyph.text, Fill(), height * (word ? 0.54F : 0.62F), kCenter, key ? kNavy : glyph.color);
}

}  // namespace

RectTransform& OnlyFor(Parent parent, unsigned devices, const Place& place) {
    RectTransform& holder = Node(parent, "OnlyFor", place);
    RectTransform& content = Hidden(Node(holder, "Content"));
    // The filter sits on the holder and not on the content, which starts hidden; on the content it
    // would switch off its own object.
    holder.gameObject->Add<DeviceFilter>(*content.gameObject, devices);
    return content;
}

RectTransform& ControlGlyph(Parent parent, Control control, const Place& place) {
    RectTransform& root = Node(parent, "Glyph", place);
    const Glyph* glyph = std::ranges::find(kGlyphs, control, &Glyph::control);
    // An unbound control, Control::Count, matches no row, so the glyph stays an empty rectangle.
    // The height comes from the placed root, so a Fill place takes its parent's.
    if (glyph != std::end(kGlyphs)) DrawGlyph(root, *glyph, root.Size().y);
    return root;
}

RectTransform& Prompt(Parent parent, const InputAction* action, const Place& place, std::string_view touchIcon) {
    RectTransform& root = Node(parent, "Prompt", place);
    const Control key = action->BindingFor(Device::Keyboard);
    // The mouse binding is used only when the action has no key. With neither, this branch stays
    // empty.
    ControlGlyph(OnlyFor(root, kKeyboard), key != Control::Count ? key : action->BindingFor(Device::Mouse), Fill());
    ControlGlyph(OnlyFor(root, kGamepad), action->BindingFor(Device::Gamepad), Fill());
    if (!touchIcon.empty()) Icon(OnlyFor(root, kTouch), touchIcon, Fill());
    return root;
}

RectTransform& CornerPrompt(Parent button, const InputAction* action) {
    // The centre lies 16 right of the corner and 6 below it, so the 50 unit glyph overhangs the
    // button by 9 at the left and 19 at the top. Without a touch icon nothing shows for touch.
    return Prompt(button, action, Around(kTopLeft, {16, -6}, {50, 50}));
}

}  // namespace game::content::ui
