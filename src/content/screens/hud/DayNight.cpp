/*
 * Builds the parts of the run's display that tell of day and night: the clock with its hints, the
 * banners that announce each change, and the notice of the coin bonus. The code here only lays out
 * images and texts and stores pointers to them in the widgets and the dialog. Those components
 * then move, fade and fill them, which is why many texts start empty and several groups start at
 * 0.
 */
#include "content/screens/hud/HudParts.h"
#include "screens/hud/DayNightInfoDialog.h"
#include "screens/hud/DayNightInfoWidget.h"
#include "screens/hud/NightCoinBonusWidget.h"

namespace game::content {
namespace {

using namespace ui;

constexpr float kDialSize = 164;
constexpr float kAboveScreen = 170;  // where the clock slides in from

void AddDial(DayNightInfoWidget& clock) {
    Image& rim = Box(clock, Centered({kDialSize, kDialSize}), kNavy, Image::kRound);
    rim.outlineWidth = 3;
    rim.outlineColor = kSteel;
    rim.shadowColor = kNight.WithAlpha(0.45F);
    clock.debugButton = PointerOnly(&rim.gameObject->Add<Button>());
    // The widget gets the dial's own rectangle, so it can turn the picture without turning the rim
    // or what else lies on it.
    clock.daynightCircleRect = &Icon(rim, "hud_dial", Fill(7)).Rect();
    clock.indicatorImage = &Box(rim, Fill(33), DayNightInfoWidget::kDaySky, Image::kRound);
    clock.indicatorImage->gradient = {0.55F, 0.78F, 0.95F, 1};

    clock.sunCanvasGroup = &Group(rim, "Sun", Fill(42));
    clock.sunRectTransform = &clock.sunCanvasGroup->Rect();
    Icon(clock.sunCanvasGroup, "sun", Fill());
    // The skull starts with its group and scale at 0 while the sun is in full view, so the clock
    // opens as a day clock.
    clock.skullCanvasGroup = &Group(rim, "Skull", Fill(46), 0);
    clock.skullRectTransform = &clock.skullCanvasGroup->Rect();
    clock.skullCanvasGroup->gameObject->SetLocalScale(0);
    Glow(clock.skullCanvasGroup, Fill(-14), kBad.WithAlpha(0.6F));
    Icon(clock.skullCanvasGroup, "skull", Fill());
    // Attached to the rim and not to the dial, so it stays at the top while the dial turns.
    Icon(rim, "hud_needle", Around(kTop, {0, -4}, {34, 34}));
}

/// A hint under the clock, closed at first.
CanvasGroup& AddClockHint(Parent clock, std::string_view icon, std::string_view key) {
    CanvasGroup& hint = Hidden(Group(clock, "Hint", At(kTop, {0, -190}, {720, 132}), 0));
    Image& panel = Panel(hint, Fill());
    // The clock's needle again, turned upside down on the panel's upper edge so that it points
    // back at the clock.
    Icon(panel, "hud_needle", Around(kTop, {0, 12}, {34, 34})).gameObject->SetLocalEuler({0, 0, 180});
    Icon(panel, icon, At(kMidLeft, {26, 0}, {80, 80}));
    // The left inset of 124 clears the icon, which ends at 26 + 80 = 106.
    Paragraph(panel, key, Inset(124, 10, 24, 10), 32, kMidLeft);
    return hint;
}

// Lets AddBanner hand back both widgets the dialog needs. The pointers do not own them; they
// belong to the canvas tree.
struct Banner {
    CanvasGroup* group;
    Text* text;
};

Banner AddBanner(Parent parent, std::string_view icon, std::string_view motto, Color accent) {
    CanvasGroup& group = Group(parent, "Banner", Around(kTop, {0, -300}, {760, 170}), 0);
    Box(group, Inset(40, 20, 40, 10), kNight.WithAlpha(0.72F), Image::kRound).softness = 60;
    for (const float side : {-1.F, 1.F}) {
        Icon(group, icon, Centered({76, 76}, {side * 300, 22}));
        // Each rule is 340 wide and centred 170 from the middle, so the two meet at 0 and reach
        // out to 340 on either side.
        Image& rule = Box(group, Centered({340, 4}, {side * 170, -34}), accent);
        rule.gradient = kWhite.WithAlpha(0);
        rule.gradientSideways = true;
        // A scale of -1 mirrors the left rule, so its sideways fade runs opposite to the right one
        // and the pair is symmetrical.
        rule.gameObject->SetLocalScale({side, 1, 1});
    }
    Text& title = Outlined(Heading(group, "", Centered({500, 110}, {0, 24}), 92));
    Outlined(Label(group, motto, Centered({680, 44}, {0, -64}), 32, kCenter, accent));
    return {&group, &title};
}

}  // namespace

void AddClock(Parent hud) {
    // A point of no size 170 above the screen's top edge. The clock begins here, where its dial of
    // radius 82 is entirely out of sight.
    RectTransform& hook = Node(hud, "ClockHook", Around(kTop, {0, kAboveScreen}, {0, 0}));
    auto& clock = Node(hook, "Clock", Centered({0, 0})).gameObject->Add<DayNightInfoWidget>();
    clock.rectTransform = RectTransform::Of(*clock.gameObject);
    // The resting places are siblings of the clock, so they stay put while it moves. Undoing the
    // hook's 170 leaves the dial's centre 112 below the screen's edge by day and 100 by night. Its
    // rim is then 30 or 18 from the edge.
    clock.dayRectPosition = &Node(hook, "DayPlace", Centered({0, 0}, {0, -kAboveScreen - 112}));
    clock.nightRectPosition = &Node(hook, "NightPlace", Centered({0, 0}, {0, -kAboveScreen - 100}));
    AddDial(clock);

    RectTransform& foot = Node(clock, "Foot", Centered({0, 0}, {0, -42}));
    Image& plate = Box(foot, Centered({244, 52}, {0, DayNightInfoWidget::kBackgroundDayY}), kNavy, Image::kRound);
    plate.outlineWidth = 3;
    plate.outlineColor = kSteel;
    clock.dayNightInfoBackground = &plate.Rect();
    clock.dayText = &Value(plate, "", Inset(16, 2, 16, 2), 32);
    clock.timeText = &WorldText(foot, "", Centered({160, 40}, {0, -90}), 30);

    // Both hints share one spot under the clock, so only one can be read at a time.
    clock.dayNightTutorialInfoCanvasGroup = &AddClockHint(clock, "moon", "TUTORIAL_CLOCK_INFO");
    clock.dayNightTutorialInfoRect = &clock.dayNightTutorialInfoCanvasGroup->Rect();
    clock.harvestHintTutorialInfoCanvasGroup = &AddClockHint(clock, "wood", "TUTORIAL_HARVEST_HINT");
    clock.harvestHintTutorialInfoRect = &clock.harvestHintTutorialInfoCanvasGroup->Rect();
}

void AddBanners(GameObject& canvas) {
    auto& dialog = Overlay<DayNightInfoDialog>(canvas, "DayNightInfoDialog");
    RectTransform& belowClock = Node(dialog, "Banners", Inset(0, 30, 0, 0));
    const Banner night = AddBanner(belowClock, "moon", "NIGHT_BANNER_MOTTO", kFrost);
    dialog.nightCanvasGroup = night.group;
    dialog.nightRectTransform = &night.group->Rect();
    dialog.nightStartInfoText = night.text;
    // Tints the night title blue; the day title keeps the heading's own colours.
    night.text->gradient = Color::Hex(0x8FB4FF);
    const Banner day = AddBanner(belowClock, "sun", "DAY_BANNER_MOTTO", kAmber);
    dialog.dayCanvasGroup = day.group;
    dialog.dayRectTransform = &day.group->Rect();
    dialog.dayStartInfoText = day.text;
}

void AddNightBonus(Parent parent) {
    CanvasGroup& notice = Group(parent, "NightBonus", At(kBottom, {0, 170}, {800, 92}), 0);
    auto& widget = notice.gameObject->Add<NightCoinBonusWidget>();
    widget.canvasGroup = &notice;
    LinearLayout& pill = Pill(notice, Sized(600, 92));
    // The pill lines up its children in a row. Without this flag the frame would take a place
    // beside the label and coin instead of surrounding them.
    Frame(pill, Fill(), kAmber, 3, Image::kRound).Rect().ignoreLayout = true;
    PillLabel(pill, "NIGHT_SURVIVED_BONUS", 560, 38);
    Icon(pill, "coin", Sized(60, 60));
    widget.amountText = &FitWidth(Value(pill, "", Sized(100, 70), 48, kCenter, kAmber));
}

}  // namespace game::content
