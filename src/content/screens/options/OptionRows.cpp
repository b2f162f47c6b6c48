/*
 * Fits out the rows of an options page. DressFrame adds the highlight and the name to a row and
 * returns the room on the right, which the DressRow overload for that kind of element fills with
 * arrows, text and bars, or with a slider and its value. The widgets are stored in the element,
 * which is left to keep them up to date.
 */
#include "content/screens/options/OptionRows.h"

#include "content/widgets/Buttons.h"

namespace game::content {
namespace {

constexpr float kControlWidth = 700;

/// Returns the room for the control.
RectTransform& DressFrame(SettingRow& row, std::string_view key) {
    row.highlight = ui::Hidden(ui::Frame(row, ui::Fill(-4), ui::kAmber)).gameObject;
    // The name gets 1300 - 700 - 60 = 540, so it ends at 576, and the control begins at 592.
    ui::Label(row, key, ui::LeftBand(36, kOptionRowSize.x - kControlWidth - 60), ui::kButtonText, ui::kMidLeft);
    return ui::Node(row, "Control", ui::RightBand(8, kControlWidth));
}

// Both arrows use one icon that points right; the previous one is turned half round.
UIButton* Arrow(ui::Parent control, bool forward, bool selectable) {
    const auto arrow = ui::StyledButton(control, forward ? "Next" : "Previous", ui::ButtonStyle::Bare, "", "",
                                        ui::At(forward ? ui::kMidRight : ui::kMidLeft, {0, 0}, Vec2{ui::kTouchSize}));
    ui::Icon(arrow.body, "play", ui::Centered({56, 56}), ui::kAmber)
        .gameObject->SetLocalEuler({0, 0, forward ? 0 : 180});
    // Without selection the arrow still answers the pointer, and the page has to work the row for
    // keys and gamepads.
    return selectable ? arrow : ui::PointerOnly(arrow);
}

void BuildChoiceBar(GameObject& root) {
    ui::Shape(root, ui::Sized(56, 8));
    // The group is on the bar's root, so its alpha covers the whole bar.
    root.Add<SettingsChoiceOptionBar>().canvasGroup = &root.Add<CanvasGroup>();
    ui::Box(root, ui::Fill(), ui::kCream, Image::kRound);
}

}  // namespace

void DressRow(SettingMultiChoiceElement& element, std::string_view key, bool selectable) {
    auto& control = DressFrame(element, key);
    element.previousButton = Arrow(control, false, selectable);
    element.nextButton = Arrow(control, true, selectable);
    element.optionText = &ui::Value(control, "", ui::TopBand(18, 66, ui::kTouchSize), ui::kButtonText);
    ui::Row(control, ui::BottomBand(22, 8, ui::kTouchSize), 10)
        .gameObject->Add<GameObjectPool>()
        .AddMembers("Bar", 2, BuildChoiceBar);
}

void DressRow(SettingsSliderElement& element, std::string_view key, bool selectable) {
    auto& control = DressFrame(element, key);
    // The 190 kept free on the right holds the value, which takes up 20 to 160 from that edge.
    element.slider = &ui::SliderControl(control, "Slider", ui::Inset(40, 0, 190, 0));
    element.valueText = &ui::Value(control, "", ui::RightBand(20, 140), ui::kButtonText, ui::kMidRight);
    if (!selectable) ui::PointerOnly(element.slider);
}

}  // namespace game::content
