/*
 * Builds the small pieces that the HUD's other files share, and works out how far a screen point
 * is clear of the HUD's fixed areas.
 */
#include "content/screens/hud/HudParts.h"

#include "app/input/InputManager.h"

namespace game::content {

using namespace ui;

const InputManager& Actions() { return *InputManager::Instance; }

void FaceCameras(GameObject& object) { object.SetLocalEuler({50, 0, 0}); }

// The point is measured from the screen's middle. The smallest of three clearances wins, so one
// covered area is enough to hide it: at x = 0 and 315 below the top, the clock leaves 25, and 25 /
// 50 gives 0.5.
float ClearanceOfHud(Vec2 point) {
    constexpr float kFadeWidth = 50;
    const Vec2 half = Canvas::ScreenSize() / 2.F;
    const float fromTop = half.y - point.y;
    const float fromSide = half.x - std::abs(point.x);
    const float pastColumns = std::max(fromSide - 290, fromTop - 470);
    const float pastClock = std::max(std::abs(point.x) - 170, fromTop - 290);
    return Clamp01(std::min({fromTop - 160, pastColumns, pastClock}) / kFadeWidth);
}

Text& WorldText(Parent parent, std::string_view text, const Place& place, float size, Color color) {
    return Outlined(Value(parent, text, place, size, kCenter, color));
}

LinearLayout& Pill(Parent parent, const Place& place) {
    LinearLayout& row = FitWidth(Row(parent, place, 12));
    row.padding = {26, 0};
    // The backdrop fills the pill, so it must not take a place in the row.
    Chip(row, Fill()).Rect().ignoreLayout = true;
    return row;
}

Text& PillLabel(Parent pill, std::string_view key, float widest, float size) {
    return FitWidth(Label(pill, key, Sized(widest, size * 1.5F), size), widest);
}

LinearLayout& HoldHint(Parent parent, std::string_view key, const Place& place) {
    LinearLayout& pill = Pill(parent, place);
    Prompt(pill, &Actions().submitInputAction, Sized(64, 46), "hud_collect");
    PillLabel(pill, key, 420);
    return pill;
}

}  // namespace game::content
