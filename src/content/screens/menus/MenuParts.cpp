/*
 * Makes the pieces that the menu screens share, from the night backdrop and titles to coin prices,
 * badges and the animated padlock. Helpers build under the parent they are given, and most hand
 * back the part a caller will change later. The padlock joins several pieces: its clips find nodes
 * by the names "Lock" and "Shackle", and an event raised while opening switches on the sparks. The
 * backdrop draws from one seeded stream, so an extra draw early on changes the scenery after it.
 */
#include "content/screens/menus/MenuParts.h"

#include "app/input/InputManager.h"
#include "content/widgets/Prompts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/prerun/PadlockAnimation.h"

namespace game::content::menus {
using namespace ui;

namespace {
// The height at which the padlock's parts are laid out; Padlock scales from it.
constexpr float kPadlockDrawnHeight = 200;

/// Pines across the widest screen, standing on a bank of their own colour.
void TreeLine(Parent parent, RandomStream& random, float ground, float height, Color color) {
    // Steps by 0.26 to 0.44 of the height, so a height of 300 sets trees 78 to 132 apart. The size
    // factor runs from 0.55 in the middle to about 1.52 at the sides.
    for (float x = -1260; x < 1260; x += height * random.Range(0.26F, 0.44F)) {
        // Taller towards the sides, which leaves a clearing in the middle.
        const float size = height * random.Range(0.7F, 1.F) * (0.55F + std::abs(x) / 1300);
        // Sinks the foot by 0.21 of the tree's size: on ground at 230, a tree of 200 starts at
        // 188. The bank, drawn last in the same colour, hides the part below ground.
        Icon(parent, "menu_pine", At(kBottom, {x, ground - size * 0.21F}, {size, size}), color);
    }
    Box(parent, BottomBand(0, ground), color);
}

// First and last keys are equal, so the loop has no jump.
const AnimationClip& PadlockIdle() {
    static const AnimationClip clip = AnimationClip("PadlockIdle", 2.4F, Wrap::Loop)
                                          .Rotation("Lock", {{0, {0, 0, -4}}, {1.2F, {0, 0, 4}}, {2.4F, {0, 0, -4}}});
    return clip;
}

// Both kinds shake, spring the shackle and swell at the same times; only the last scale key
// differs. Stays settles at 1, while Vanishes shrinks to 0 between 1.42 and 1.7 seconds. The event
// comes at 0.55, just after the shackle starts to move.
AnimationClip PadlockOpening(Opened opened) {
    const float last = opened == Opened::Stays ? 1 : 0;
    return AnimationClip("PadlockOpen", 1.7F)
        .Rotation("Lock", {{0, kZero},
                           {0.1F, {0, 0, 11}},
                           {0.2F, {0, 0, -13}},
                           {0.3F, {0, 0, 14}},
                           {0.4F, {0, 0, -10}},
                           {0.5F, kZero}})
        .UniformScale("Lock", {{0, 1},
                               {0.48F, 0.88F, Flow::EaseIn},
                               {0.62F, 1.22F, Flow::EaseOut},
                               {0.85F, 1, Flow::EaseInOut},
                               {1.3F, 1, Flow::Linear},
                               {1.42F, 1.12F, Flow::EaseOut},
                               {1.7F, last, Flow::EaseIn}})
        .Offset("Shackle", {{0.48F, kZero}, {0.64F, {0, 26, 0}, Flow::Overshoot}})
        .Rotation("Shackle", {{0.6F, kZero}, {0.85F, {0, 0, 28}, Flow::Overshoot}})
        .Raise(0.55F, "OnSprung");
}
}  // namespace

// Needs a live InputManager, so one must exist before any part with a prompt is built.
InputManager& Actions() { return *InputManager::Instance; }

void NightBackdrop(Parent parent) {
    RectTransform& scenery = Node(parent, "Backdrop");
    Image& sky = Box(scenery, Fill(), Color::Hex(0x141B3C));
    sky.blocksPointer = true;
    Glow(scenery, Around(kBottom, {0, 160}, {4600, 1900}), Color::Hex(0x56488F, 0.8F));
    Glow(scenery, Around(kBottom, {0, 200}, {2300, 1000}), Color::Hex(0xF0803C, 0.6F));
    // The fixed seed gives the same stars and trees each time the backdrop is built.
    RandomStream random(7);
    for (int i = 0; i < 70; ++i) {
        const float size = random.Range(3.F, 7.F);
        // Braces fix the order of the two draws, x before y; plain call arguments would not.
        const Vec2 where{random.Range(0.F, 1.F), random.Range(0.45F, 1.F)};
        Box(scenery, Around(where, {0, 0}, {size, size}), kCream.WithAlpha(random.Range(0.2F, 0.75F)), Image::kRound);
    }
    // The far row comes first, on higher ground and in a lighter colour, so that the near row
    // overlaps it.
    TreeLine(scenery, random, 230, 300, Color::Hex(0x2A2A55));
    TreeLine(scenery, random, 120, 380, Color::Hex(0x12162F));
}

RectTransform& SafeFrame(Parent parent, std::string name) {
    return Node(parent, std::move(name), Centered(Canvas::kReferenceSize));
}

Text& ScreenTitle(Parent parent, std::string_view key) {
    return Heading(parent, key, At(kTop, {0, -26}, {980, 96}), 68);
}

Purse AddPurse(Parent parent) {
    Image& chip = Chip(parent, At(kTopRight, {-kScreenMargin, -34}, {270, 80}));
    Image& coin = Icon(chip, "coin", Around(kMidLeft, {36, 0}, {84, 84}));
    return {&Value(chip, "0", Inset(88, 4, 28, 4), 46, kMidRight, kWhite), &coin};
}

// Gap, coin and line height follow the text size: text of 48 gives a gap of 9.6 and a coin of 60.
Purse Price(Parent parent, const Place& place, float textSize) {
    LinearLayout& row = Row(parent, place, textSize / 5);
    Image& coin = Icon(row, "coin", Sized(textSize * 1.25F, textSize * 1.25F));
    Text& amount = Value(row, "0", Sized(100, textSize * 1.4F), textSize, kMidLeft, kWhite);
    return {&FitWidth(Outlined(amount)), &coin};
}

ButtonParts<UIButton> BackButton(Parent parent, std::string name) {
    const auto back = SecondaryButton(parent, std::move(name), "BACK",
                                      At(kBottomLeft, {kScreenMargin, 24}, {380, kTouchSize}), "back");
    CornerPrompt(back.body, &Actions().cancelInputAction);
    // The corner prompt offers the cancel action, so the button itself is left to the pointer.
    return PointerOnly(back);
}

CanvasGroup& RefusalFlash(Parent button) {
    CanvasGroup& flash = Group(button, "Refusal", Fill(), 0);
    Box(flash, Fill(), kBad.WithAlpha(0.75F), kControlRadius);
    return flash;
}

GameObject& NewBadge(Parent parent, const Place& place) {
    Image& pill = Box(parent, place, kAmber, Image::kRound);
    Label(pill, "NEW_BADGE", Inset(8, 0, 8, 0), kSmallText, kCenter, kInk);
    return *Hidden(pill).gameObject;
}

Text& SectionTitle(Parent parent, std::string_view key, float fromTop, Color color) {
    LinearLayout& row = Row(parent, TopBand(fromTop, 48, 32), 18);
    // Two flexible rules share what the title leaves. In a panel of 600 the row is 536, so a title
    // of 330 and two gaps of 18 leave 85 for each.
    Flexible(Box(row, Sized(0, 3), color.WithAlpha(0.3F)));
    Text& title = FitWidth(Label(row, key, Sized(200, 48), kBodyText, kCenter, color), 330);
    Flexible(Box(row, Sized(0, 3), color.WithAlpha(0.3F)));
    return title;
}

PadlockAnimation& Padlock(Parent parent, Vec2 anchor, Vec2 offset, float height, Opened opened) {
    GameObject& root = *Node(parent, "Padlock", Around(anchor, offset, {160, kPadlockDrawnHeight})).gameObject;
    // Parts keep their fixed sizes and the root does the scaling: a height of 170 gives 0.85.
    root.SetLocalScale(height / kPadlockDrawnHeight);
    // A level below the root, so the clips can shake and shrink the lock while the root keeps its
    // scale and the sparks stay still.
    RectTransform& lock = Node(root, "Lock");
    // The shackle turns about its left leg.
    Icon(lock, "padlock_shackle", {kCenter, kCenter, {0.17F, 0.2F}, {-40, 2}, {120, 120}}).gameObject->name = "Shackle";
    Icon(lock, "padlock_body", Centered({160, 160}, {0, -38}));
    GameObject* sparks = &Sparks(root, kAmber, 220);

    // Built once, on the first call, and shared by all padlocks. Being static, the clips outlast
    // the pointers kept to them.
    static const AnimationClip stays = PadlockOpening(Opened::Stays);
    static const AnimationClip vanishes = PadlockOpening(Opened::Vanishes);
    auto& padlock = root.Add<PadlockAnimation>();
    padlock.idleClip = &PadlockIdle();
    padlock.openClip = opened == Opened::Stays ? &stays : &vanishes;
    padlock.animationPlayer = &root.Add<ClipPlayer>();
    // Lets the padlock move while game time is stopped.
    padlock.animationPlayer->realTime = true;
    padlock.animationPlayer->playOnEnable = padlock.idleClip;
    // Ignores the event's name, so any further event raised in either clip would set off the
    // sparks as well.
    padlock.animationPlayer->OnClipEvent.Subscribe(sparks, [sparks](NameId) { sparks->SetActive(true); });
    return padlock;
}

}  // namespace game::content::menus
