/*
 * Builds the themed controls from nodes, boxes and icons, and keeps their looks in step with their
 * state. Dress is the shared path: it hangs a "Body" node under a control, fills it with ring,
 * face, icon and label, and adds a ControlLook that repaints them every late frame. Tiles, the
 * slider and the dropdown pass through it, while ActionButton, Joystick and Meter draw their own
 * parts. Sizes are read while building, so a control needs its place before it is dressed.
 */
#include "content/widgets/Buttons.h"

#include "engine/input/Input.h"

namespace game::content::ui {
namespace {

constexpr float kRingGap = 10;
constexpr float kLip = 7;  // the darker edge under a raised button

/// Keeps a control's looks in step with its state.
class ControlLook : public Component {
public:
    ControlLook(Selectable& followed, const ButtonLook& parts) : control(&followed), look(parts) {}

    // Tints are written anew each late frame, so a tint set elsewhere on these parts does not
    // last. A lasting colour belongs in `color`, as Dress does for dark icons.
    void OnLateFrame() override {
        const bool usable = control->interactable;
        const bool selected = control->IsSelected();
        // Pressing wins over hovering and selection: a held button drops to 0.9 even with the
        // pointer on it.
        const float brightness = control->IsPressed() ? 0.9F : control->IsHovered() || selected ? 1.14F : 1;
        // The face is null for the Bare style, and the label and icon are null when Dress made
        // none. The ring is made for every style, so it goes untested.
        if (look.face) look.face->tint = usable ? kWhite.Scaled(brightness) : Color{0.55F, 0.58F, 0.66F, 1};
        const Color content = kWhite.WithAlpha(usable ? 1 : 0.55F);
        if (look.label) look.label->tint = content;
        if (look.icon) look.icon->tint = content;
        // A finger needs no reminder of where the keys would act.
        const bool ringed = selected && Use<Input>().LastDevice() != Device::Touch;
        // The alpha swings between 0.7 and 1. Unscaled time keeps the ring pulsing while game time
        // stands still.
        look.ring->tint.a = ringed ? 0.85F + 0.15F * float(std::sin(Time::UnscaledNow() * 5)) : 0;
        look.ring->gameObject->SetActive(ringed);
    }

private:
    Selectable* control;
    ButtonLook look;
};

/// Shrinks an on-screen button while it is held.
class HeldLook : public Component {
public:
    HeldLook(OnScreenButton& followed, const ButtonLook& parts) : button(&followed), look(parts) {}

    void OnLateFrame() override {
        // Scale and tint are touched only when the held state flips. `shown` starts false, which
        // matches the unscaled body.
        if (shown == button->Held()) return;
        shown = button->Held();
        look.body->gameObject->SetLocalScale(shown ? 0.92F : 1);
        look.face->tint = kWhite.Scaled(shown ? 1.6F : 1);
    }

private:
    OnScreenButton* button;
    ButtonLook look;
    bool shown = false;
};

// The lip is a hard shadow moved down by kLip, so a raised face is seen 7 units below its own
// rectangle. Dress lengthens the ring to match.
Image& Raised(Parent body, Color face, Color foot, Color rim, Color lip, float radius) {
    Image& image = Box(body, Fill(), face, radius);
    image.gradient = foot;
    image.outlineColor = rim;
    image.outlineWidth = 3;
    image.shadowColor = lip;
    image.shadowOffset = {0, -kLip};
    image.shadowSoftness = 0;
    return image;
}

// Bare yields null, which then also becomes the control's image in Dress.
Image* Face(Parent body, ButtonStyle style, float radius) {
    switch (style) {
        case ButtonStyle::Main:
            return &Raised(body, Color::Hex(0xFFC650), Color::Hex(0xFFC79A), Color::Hex(0xFFE6A3), Color::Hex(0xA2520F),
                           radius);
        case ButtonStyle::Secondary:
            return &Raised(body, Color::Hex(0x41527F), kWhite.Scaled(0.76F), Color::Hex(0x6A7FB5), Color::Hex(0x141B31),
                           radius);
        case ButtonStyle::Danger:
            return &Raised(body, Color::Hex(0xD9524A), kWhite.Scaled(0.78F), Color::Hex(0xFF9488), Color::Hex(0x611B1C),
                           radius);
        case ButtonStyle::Tile: {
            Image& card = Card(body, Fill());
            card.cornerRadius = radius;
            return &card;
        }
        case ButtonStyle::Bare: break;
    }
    return nullptr;
}

// The floor of 40 keeps icons and text from vanishing on a thin or unsized rectangle: 300 by 10
// gives 40, 300 by 90 gives 90.
float ShortSide(const RectTransform& rect) { return std::max(std::min(rect.Size().x, rect.Size().y), 40.F); }

}  // namespace

ButtonLook Dress(Selectable& control, ButtonStyle style, std::string_view key, std::string_view icon, float radius) {
    ButtonLook look;
    look.body = &Node(control, "Body");
    const bool raised = style != ButtonStyle::Tile && style != ButtonStyle::Bare;
    // The ring stands 10 outside the body, and 17 below a raised one to clear the lip. Its radius
    // grows by the same 10, so the corners stay parallel.
    look.ring = &Hidden(Frame(look.body, Inset(-kRingGap, -kRingGap, -kRingGap, -kRingGap - (raised ? kLip : 0)),
                              kWhite, 5, radius + kRingGap));
    look.face = control.image = Face(look.body, style, radius);

    const float side = ShortSide(control.Rect());
    const Vec2 size = control.Rect().Size();
    const Color ink = style == ButtonStyle::Main ? kInk : kCream;
    // A wide button leaves room for a label that the game fills in.
    const bool labelled = !key.empty() || (raised && (icon.empty() || size.x > 2 * size.y));
    if (!icon.empty()) {
        // With a short side of 100, an icon beside a label is 56 across and centred 55 from the
        // left, so it ends at 83 and the label starts at 92. Alone, it keeps 22 clear on each side
        // and is again 56 across.
        const Place place = labelled ? Around(kMidLeft, {side * 0.55F, 0}, Vec2(side * 0.56F)) : Fill(side * 0.22F);
        look.icon = &Icon(look.body, icon, place);
        // These two are plain cream shapes, which amber would swallow.
        if (style == ButtonStyle::Main && (icon == "play" || icon == "check")) look.icon->color = kInk;
    }
    // An empty key can still lead here: a raised button without an icon gets a blank label, and so
    // does one of 300 by 100 with an icon, since 300 is over 200. DropdownControl relies on the
    // former for its caption.
    if (labelled) {
        const float margin = side * 0.2F;
        // The text is 0.4 of the short side, held between 28 and 46: a side of 100 gives 40.
        look.label = &Label(look.body, key, Inset(look.icon ? side * 0.92F : margin, 4, margin, 4),
                            std::clamp(side * 0.4F, kSmallText, kButtonText + 4), kCenter, ink);
        if (style != ButtonStyle::Main) look.label->shadowColor = kNight.WithAlpha(0.5F);
    }

    // The component copies these pointers, so it must come after the parts are made. A label that
    // a caller adds later, as Choice does, is not tinted with the rest.
    control.gameObject->Add<ControlLook>(control, look);
    return look;
}

ButtonParts<OnScreenButton> ActionButton(Parent parent, std::string name, InputAction* action, std::string_view icon,
                                         const Place& place) {
    ButtonParts<OnScreenButton> parts;
    RectTransform& root = Node(parent, std::move(name), place);
    parts.button = &root.gameObject->Add<OnScreenButton>(action);
    parts.body = &Node(root, "Body");
    parts.face = &Box(parts.body, Fill(), kSlate.WithAlpha(0.72F), Image::kRound);
    parts.face->outlineWidth = 5;
    parts.face->outlineColor = kCream.WithAlpha(0.75F);
    parts.icon = &Icon(parts.body, icon, Fill(ShortSide(root) * 0.2F));
    // HeldLook copies the pointers too, so body and face must be set by now. Label and ring stay
    // null here.
    root.gameObject->Add<HeldLook>(*parts.button, parts);
    return parts;
}

FloatingJoystick& Joystick(Parent parent, const Place& place) {
    auto& stick = Node(parent, "Joystick", place).gameObject->Add<FloatingJoystick>();
    // The size comes from the stick's radius, so the stick is made first. With a radius of 100 the
    // base is 250 across, and a knob centred 100 out still has its middle 25 inside the rim.
    Image& base = Hidden(Box(stick, Centered(Vec2(2 * stick.radius + 50)), kNight.WithAlpha(0.35F), Image::kRound));
    base.outlineWidth = 5;
    base.outlineColor = kCream.WithAlpha(0.55F);
    Image& knob = Box(base, Sized(120, 120), kCream.WithAlpha(0.9F), Image::kRound);
    knob.gradient = Color::Hex(0xFFC98A);
    stick.background = &base.Rect();
    stick.handle = &knob.Rect();
    return stick;
}

ButtonParts<Toggle> Choice(Parent parent, std::string name, std::string_view text, const Place& place,
                           ToggleGroup* group) {
    auto parts = TileButton<Toggle>(parent, std::move(name), place);
    // A choice within a group gets a round socket and a lone one a square with soft corners, so
    // that one-of-many looks different from on-or-off.
    const float radius = group ? Image::kRound : 12;
    Image& socket = Box(parts.body, At(kMidLeft, {22, 0}, {52, 52}), kNight, radius);
    socket.outlineWidth = 3;
    socket.outlineColor = kSteel;
    Image& mark = Hidden(Box(socket, Fill(), kAmber, radius));
    Icon(mark, "check", Fill(9), kInk);
    // The socket ends 74 from the left, so the text starts 18 after it.
    parts.label = &Value(parts.body, text, Inset(92, 4, 16, 4), kBodyText, kMidLeft);
    parts->checkmark = mark.gameObject;
    parts->group = group;
    return parts;
}

Slider& SliderControl(Parent parent, std::string name, const Place& place, float min, float max) {
    constexpr float kKnob = 56;
    auto& slider = Node(parent, std::move(name), place).gameObject->Add<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    const ButtonLook look = Dress(slider, ButtonStyle::Bare, "", "");
    // The track is 72 narrower than the control, 36 at each side. Half a knob is 28, so a knob
    // centred on either end of the track stays within the control.
    slider.fillImage = &Bar(look.body, {kMidLeft, kMidRight, kCenter, {0, 0}, {-kKnob - 16, 26}});
    Image& knob = Box(slider.fillImage, Sized(kKnob, kKnob), kCream, Image::kRound);
    knob.gradient = Color::Hex(0xFFDDA6);
    knob.shadowColor = kNight.WithAlpha(0.6F);
    slider.handle = &knob.Rect();
    // The value is set last, once the limits, fill and handle it works with are in place.
    slider.SetValue(min);
    return slider;
}

Slider& Meter(Parent parent, const Place& place, Color color, bool track) {
    auto& meter = Node(parent, "Meter", place).gameObject->Add<Slider>();
    meter.interactable = false;
    meter.navigation.mode = SelectionLinks::Mode::None;
    meter.fillImage = &Bar(meter, Fill(), color);
    // Bar returns the fill, whose parent is the track. Only the track's image is switched off,
    // because deactivating its object would hide the fill as well.
    meter.fillImage->gameObject->Parent()->Get<Image>()->SetEnabled(track);
    meter.SetValue(0);
    return meter;
}

UIDropdown& DropdownControl(Parent parent, std::string name, const std::vector<std::string>& options,
                            const Place& place) {
    constexpr float kItemHeight = 84;
    // One below the curtain, so the open list covers the scene's canvases but not the curtain.
    constexpr int kListOrder = kCurtainOrder - 1;
    const auto parts = SecondaryButton<UIDropdown>(parent, std::move(name), "", place);
    UIDropdown& dropdown = *parts.button;
    dropdown.caption = parts.label;
    // The arrow reaches 60 in from the right edge, so a margin of 72 keeps long captions off it.
    parts.label->Rect().Place(Inset(24, 4, 72, 4));
    Icon(parts.body, "next", Around(kMidRight, {-42, 0}, {36, 36})).gameObject->SetLocalEuler({0, 0, -90});

    // A canvas of its own lifts the list over whatever follows the dropdown.
    RectTransform& list = Hidden(Node(dropdown, "List", {kBottomLeft, kBottomRight, kTop, {0, -16}, {0, 0}}));
    dropdown.list = list.gameObject;
    list.gameObject->Add<SelectionScope>();
    Canvas& layer = ScreenCanvas(list, "Layer", kListOrder);
    // This unseen button reaches 2000 units past the layer on every side, so that a press off the
    // list closes it.
    auto* outside = PointerOnly(&Node(layer, "Outside", Fill(-2000)).gameObject->Add<Button>());
    outside->OnClick.Subscribe(&dropdown, &Dropdown::HideList);
    // Each item takes 84 and a gap of 12. Three options give 308, which is 252 of items, 24 of
    // gaps and the column's two margins of 16.
    const Vec2 size{dropdown.Rect().Size().x, float(options.size()) * (kItemHeight + 12) + 20};
    // Moving the centre down by half the height puts the panel's top edge at the layer's middle,
    // so the list grows downwards however many options there are.
    auto& column = Column(Panel(layer, Centered(size, {0, -size.y / 2})), Fill(16), 12);
    column.stretch = true;
    for (const std::string& option : options) {
        const auto item = TileButton<Button>(column, option, Sized(size.x, kItemHeight));
        Value(item.body, option, Fill(8));
        dropdown.AddOption(option, *item.button);
    }
    return dropdown;
}

}  // namespace game::content::ui
