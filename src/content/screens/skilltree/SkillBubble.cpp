/*
 * Builds the bubble that describes one skill and stores pointers to its parts in the
 * UpgradeDialog. One column stacks the title, the reward rows, the prices, the learned and locked
 * rows and the unlock button. The texts without a key start empty and are reached later through
 * those pointers. dialog.holder has to be set before AddSkillBubble runs, because the panel
 * becomes its child.
 */
#include "app/dialogs/ArrowDialogControl.h"
#include "app/input/InputManager.h"
#include "content/screens/skilltree/SkillTreeScreen.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Prompts.h"
#include "screens/prompts/ResourceInfoWidget.h"
#include "world/skilltree/SkillInfoWidgets.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game::content {
namespace {

using namespace ui;

constexpr float kWidth = 640;
constexpr float kPadding = 26;
constexpr float kInner = kWidth - 2 * kPadding;
constexpr int kRewardRows = 4;  // an unlock and the three statistics that it brings
constexpr Color kRim = Color::Hex(0x93A5D8);

// The tail is 28 high and its centre moves 13 outwards, so 1 unit still overlaps the bubble's edge
// and no gap shows. The angle turns an upward tail: 90 points it left, -90 right.
GameObject* AddTail(Parent bubble, Vec2 side, Vec2 outwards, float angle) {
    Image& tail = Icon(bubble, "bubble_tail", Around(side, outwards * 13.F, {56, 28}), kRim);
    // Without this the column would stack the tail as one more row.
    tail.Rect().ignoreLayout = true;
    tail.gameObject->SetLocalEuler({0, 0, angle});
    return tail.gameObject;
}

Text& AddNumber(Parent row, Color color) { return FitWidth(Value(row, "", Sized(0, 44), 35, kCenter, color)); }

// The description takes the width that the numbers leave, and the row grows with its wrapped text.
// The numbers share one parent, so a reward without amounts can hide them in one step.
StatsValuesWidget& AddRewardRow(Parent bubble) {
    LinearLayout& row = FitHeight(Row(bubble, Sized(kInner, 44), 14));
    auto& reward = row.gameObject->Add<StatsValuesWidget>();
    reward.descriptionText = &Flexible(FitHeight(Paragraph(row, "", Sized(kInner, 44), 31, kMidLeft)));
    LinearLayout& numbers = FitWidth(Row(row, Sized(0, 44), 10));
    reward.increaseInfoObject = numbers.gameObject;
    reward.currentAmountText = &AddNumber(numbers, kMuted);
    reward.arrow = Icon(numbers, "arrow", Sized(28, 28), kMuted).gameObject;
    reward.previewAmountText = &AddNumber(numbers, kCream);
    reward.increaseAmountText = &AddNumber(numbers, kGood);
    return reward;
}

ResourceInfoWidget* AddPrice(Parent row, std::string_view icon) {
    Text& amount = Counter(row, icon, Sized(138, 62));
    amount.color = kWhite;
    // Relies on Counter putting the text directly in the chip, beside a child named "Icon"; both
    // are dereferenced unchecked.
    GameObject& chip = *amount.gameObject->Parent();
    auto& price = chip.Add<ResourceInfoWidget>();
    price.amountText = &amount;
    price.resourceImage = chip.Find("Icon")->Get<Image>();
    return &price;
}

SkillTitleInfoWidget& AddDescription(Parent bubble) {
    RectTransform& header = Node(bubble, "Header", Sized(kInner, 92));
    auto& info = header.gameObject->Add<SkillTitleInfoWidget>();
    info.skillBackgroundImage = &Icon(header, "", Around(kMidRight, {-46, 0}, {110, 110}), kWhite.WithAlpha(0.06F));
    info.skillImage = &Icon(Well(header, LeftBand(0, 92)), "", Fill(8));
    // The icon's well takes the first 92 units, so the title starts 20 after it.
    info.skillTitleText = &Heading(header, "", Inset(112, 0, 0, 0), 46, kMidLeft);
    for (int i = 0; i < kRewardRows; ++i) info.statValues.push_back(&AddRewardRow(bubble));
    return info;
}

}  // namespace

void AddSkillBubble(UpgradeDialog& dialog) {
    Image& panel = Hidden(ui::Panel(dialog.holder, Sized(kWidth, 400)));
    panel.outlineColor = kRim;
    // Keeps a press on the bubble from reaching the backdrop, whose button deselects the skill.
    panel.blocksPointer = true;
    GameObject& bubble = *panel.gameObject;
    dialog.skillInfoHolder = &bubble;
    bubble.Add<LinearLayout>(LinearLayout::Flow::Column, 12).padding = Vec2(kPadding);
    // The 400 above is just a starting height; the panel follows its visible rows.
    FitHeight(panel);

    auto& arrows = bubble.Add<ArrowDialogControl>();
    arrows.leftArrow = AddTail(bubble, kMidLeft, {-1, 0}, 90);
    arrows.rightArrow = AddTail(bubble, kMidRight, {1, 0}, -90);
    arrows.topArrow = AddTail(bubble, kTop, {0, 1}, 0);

    dialog.skillTitleInfo = &AddDescription(bubble);
    Divider(bubble, Sized(kInner, 2));

    // Four chips of 138 and three gaps of 12 make 588, exactly kInner, so a wider chip or a fifth
    // one would not fit.
    LinearLayout& prices = Row(bubble, Sized(kInner, 70), 12);
    dialog.costInfo = prices.gameObject;
    dialog.woodPrice = AddPrice(prices, "wood");
    dialog.metalPrice = AddPrice(prices, "stone");
    dialog.goldPrice = AddPrice(prices, "gold");
    dialog.scrapPrice = AddPrice(prices, "scrap");

    LinearLayout& learned = Row(bubble, Sized(kInner, 70), 14);
    dialog.unlockedLabel = learned.gameObject;
    Icon(learned, "check", Sized(44, 44), kGood);
    FitWidth(Label(learned, "SKILL_TREE_LEARNED", Sized(0, 60), kButtonText, kCenter, kGood), kInner - 60);

    LinearLayout& locked = Row(bubble, Sized(kInner, 76), 14);
    dialog.lockedLabel = locked.gameObject;
    Icon(locked, "padlock", Sized(44, 44));
    Flexible(Paragraph(locked, "SKILL_TREE_LOCKED", Sized(kInner, 76), 30, kMidLeft, kAmber));

    const auto unlock = PointerOnly(MainButton(bubble, "UnlockSkill", "SKILL_TREE_LEARN", Sized(kInner, kTouchSize)));
    // The prompt ends 91 from the left edge (64 + 27), so an inset of 110 clears it; the same
    // inset on the right keeps the label centred.
    unlock.label->Rect().Place(Inset(110, 4, 110, 4));
    Prompt(unlock.body, &InputManager::Instance->submitInputAction, Around(kMidLeft, {64, 0}, {54, 54}));
    dialog.unlockButton = unlock;
    dialog.unlockButtonRect = unlock.body;
}

}  // namespace game::content
