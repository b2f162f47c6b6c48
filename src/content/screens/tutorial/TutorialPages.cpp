/*
 * Builds the movement hint and the six tutorial pages, all closed, and stores their parts in the
 * dialogs that run them. Five pages share the layout of AddPages, which shows one picture per step
 * above a common text and button; the backpack page has a layout of its own. AddTutorialPages
 * creates them in turn and puts extra control hints on two of the pictures. Those hints are
 * children of their picture, so they come and go with it.
 */
#include "app/input/InputManager.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/tutorial/Tutorial.h"
#include "engine/animation/ClipPlayer.h"
#include "world/tutorial/BackpackTutorialDialog.h"
#include "world/tutorial/MovementTutorialDialog.h"
#include "world/tutorial/PagedTutorialDialog.h"

namespace game::content {
namespace {

using namespace ui;

constexpr Vec2 kPictureSize{960, 432};

UIButton* AddContinue(Dialog& page, Parent panel, std::string_view key) {
    UIButton* button = MainButton(panel, "ContinueButton", key, At(kBottom, {0, 36}, {460, kTouchSize}));
    CornerPrompt(button, &Actions().submitInputAction);
    // Gives keyboard and gamepad a selected button as soon as the page opens.
    page.defaultItemSelection = button;
    return button;
}

/// The picture of one page, with the dots that say which page it is.
GameObject* AddStage(Parent panel, const std::string& picture, int index, int count) {
    // Hidden, so the dialog decides which stage shows. The picture's name serves as both the
    // object's name and the sprite's.
    RectTransform& stage = Hidden(Node(panel, picture, At(kTop, {0, -116}, kPictureSize)));
    Icon(stage, picture, Fill());
    Frame(stage, Fill(-2), kSteel, 4, 30);
    // The current page's dot is the wide one. For three pages the row takes 44 + 16 + 16 and two
    // gaps of 12, which is 100 of its 200.
    LinearLayout& dots = Row(stage, Around(kBottom, {0, -28}, {200, 16}), 12);
    for (int i = 0; i < count; ++i)
        Box(dots, Sized(i == index ? 44 : 16, 16), i == index ? kAmber : kSteel, Image::kRound);
    return stage.gameObject;
}

/// The pictures are "tutorial_<topic>_1" and so on.
template <class T>
T& AddPages(GameObject& canvas, std::string name, std::string_view titleKey, std::string_view topic) {
    T& page = Modal<T>(canvas, std::move(name));
    Backdrop(page, 0.62F);
    Image& panel = Panel(page, Centered({1056, 920}));
    Heading(panel, titleKey, TopBand(24, 76, 48), 58);
    // PageCount() must already be right on a newly made dialog. The stages are stored in page
    // order, so stageVisuals[1] is the picture that ends in "_2".
    for (int i = 0; i < page.PageCount(); ++i) {
        page.stageVisuals.push_back(AddStage(panel, fmt::format("tutorial_{}_{}", topic, i + 1), i, page.PageCount()));
    }
    // The wood pages put their text 50 under its anchor, so all of them are laid out that way.
    RectTransform& anchor = Node(panel, "TextAnchor", Centered({0, 0}, {0, -156}));
    // The text's centre is 206 below the panel's, so it starts 596 from the panel's top, 12 under
    // the dots, which end at 584.
    page.infoText = &Paragraph(anchor, "", Centered({940, 140}, {0, -50}), 38);
    page.infoTextRect = &page.infoText->Rect();
    page.continueButton = AddContinue(page, panel, "TUTORIAL_CONTINUE");
    page.continueButton->actsOnSubmit = false;  // the page hears submit itself
    return page;
}

void AddGunControls(Parent picture) {
    // Touch players don't get this pill, as it names a key or button for aiming and reloading.
    LinearLayout& pill = Pill(OnlyFor(picture, kKeyboard | kGamepad), At(kTop, {0, -16}, {600, 64}));
    Prompt(pill, &Actions().manualAimInputAction, Sized(48, 48));
    PillLabel(pill, "TUTORIAL_AIM_HINT", 340);
    // An empty node that sets the second prompt apart from the first one's label.
    Node(pill, "Gap", Sized(16, 1));
    Prompt(pill, &Actions().reloadInputAction, Sized(48, 48));
    PillLabel(pill, "TUTORIAL_RELOAD_HINT", 300);
}

void AddKeyCross(Parent parent) {
    constexpr Vec2 kKey{58, 58};
    // Keys of 58 stand 63 apart along the row and 64 between the rows, which leaves gaps of 5 and
    // 6.
    ControlGlyph(parent, Control::KeyW, Centered(kKey, {0, 32}));
    ControlGlyph(parent, Control::KeyA, Centered(kKey, {-63, -32}));
    ControlGlyph(parent, Control::KeyS, Centered(kKey, {0, -32}));
    ControlGlyph(parent, Control::KeyD, Centered(kKey, {63, -32}));
}

/// A stick's base with a knob that goes round it; returns the knob.
RectTransform& AddCirclingStick(Parent parent) {
    // Static because the ClipPlayer keeps the clip's address; the sticks share it. It starts and
    // ends at zero, so the loop closes without a jump.
    static const AnimationClip circle = AnimationClip("Circle", 2.4F, Wrap::Loop)
                                            .Offset("Knob", {{0, kZero},
                                                             {0.4F, {30, 8, 0}},
                                                             {0.9F, {0, 30, 0}},
                                                             {1.4F, {-30, 0, 0}},
                                                             {1.9F, {0, -24, 0}},
                                                             {2.4F, kZero}});
    Image& base = Box(parent, Centered({128, 128}), kSlate, Image::kRound);
    base.outlineWidth = 4;
    base.outlineColor = kSteel;
    // The name has to match the one in the clip, or the knob would stay still.
    RectTransform& knob = Node(base, "Knob", Centered({68, 68}));
    base.gameObject->Add<ClipPlayer>().playOnEnable = &circle;
    return knob;
}

void AddMovementHint(GameObject& canvas) {
    auto& hint = Hidden(Overlay<MovementTutorialDialog>(canvas, "MovementTutorialDialog"));
    hint.canvasGroup = &Group(hint, "Hint", At(kBottom, {0, 90}, {800, 180}), 0);
    Image& panel = Panel(hint.canvasGroup, Fill());
    // Lays the same panel out once per device, with the controls from 30 to 230 and the text from
    // 260. The variants overlap, and OnlyFor shows the one that suits the device in use.
    const auto variant = [&panel](Devices device, std::string_view key) -> RectTransform& {
        RectTransform& shown = OnlyFor(panel, device);
        Paragraph(shown, key, Inset(260, 16, 30, 16), 40, kMidLeft);
        return Node(shown, "Controls", LeftBand(30, 200));
    };
    AddKeyCross(variant(kKeyboard, "TUTORIAL_MOVE_KEYBOARD"));
    // The glyph is a child of the knob, so it circles with it; the finger of the touch variant
    // below does the same.
    ControlGlyph(AddCirclingStick(variant(kGamepad, "TUTORIAL_MOVE_GAMEPAD")), Control::PadLeftStick, Fill());
    RectTransform& knob = AddCirclingStick(variant(kTouch, "TUTORIAL_MOVE_TOUCH"));
    Box(knob, Fill(4), kAmber, Image::kRound);
    Icon(knob, "hud_finger", Centered({84, 84}, {12, -34}));
}

void AddBackpackPage(GameObject& canvas) {
    auto& page = Modal<BackpackTutorialDialog>(canvas, "BackpackTutorialDialog");
    // Holds the backdrop, glow and panel but not the badge, so these can fade while the badge
    // stays visible.
    page.infoTextCanvasGroup = &Group(page, "Info", Fill(), 0);
    Backdrop(page.infoTextCanvasGroup, 0.62F);
    Glow(page.infoTextCanvasGroup, Centered({620, 620}, {0, 250}), kAmber.WithAlpha(0.55F));
    Image& panel = Panel(page.infoTextCanvasGroup, Centered({1000, 560}, {0, -50}));
    Heading(panel, "TUTORIAL_BACKPACK_TITLE", TopBand(100, 76, 48), 58);
    Paragraph(panel, "TUTORIAL_BACKPACK_INFO", TopBand(190, 170, 60), 38);
    page.continueButton = AddContinue(page, panel, "TUTORIAL_OPEN_SKILLS");

    // Marks the skills button's place in the HUD, taken from the HUD's own function so that the
    // two can't drift apart.
    page.backpackWidgetOriginRect = &Node(page, "HudPlace", SkillsButtonPlace());
    // The panel's top edge is at 230 and the badge spans 187 to 313, so it sits across that edge,
    // clear of the heading, which starts at 130.
    Image& badge = Box(page, Centered({126, 126}, {0, 250}), kSlate, Image::kRound);
    badge.outlineWidth = 4;
    badge.outlineColor = kAmber;
    Icon(badge, "backpack", Fill(22));
    page.tutorialBackpackWidget = &badge.Rect();
}

}  // namespace

void AddTutorialPages(GameObject& canvas) {
    AddMovementHint(canvas);
    AddPages<WoodHarvestTutorialDialog>(canvas, "WoodHarvestTutorialDialog", "TUTORIAL_WOOD_TITLE", "wood");
    AddPages<StoneHarvestTutorialDialog>(canvas, "StoneHarvestTutorialDialog", "TUTORIAL_ROCK_TITLE", "stone");
    AddBackpackPage(canvas);
    auto& night =
        AddPages<FirstNightTutorialDialog>(canvas, "FirstNightTutorialDialog", "TUTORIAL_NIGHT_TITLE", "night");
    // Needs the night dialog to have at least two pages, as the tile dialog must for its hold hint
    // below.
    AddGunControls(night.stageVisuals[1]);
    auto& tile =
        AddPages<ChunkUnlockTutorialDialog>(canvas, "ChunkUnlockTutorialDialog", "TUTORIAL_CHUNK_TITLE", "tile");
    HoldHint(tile.stageVisuals[1], "HOLD_TO_UNLOCK", At(kTopLeft, {20, -20}, {300, 64}));
    AddPages<ChestTutorialDialog>(canvas, "ChestTutorialDialog", "TUTORIAL_CHEST_TITLE", "chest");
}

}  // namespace game::content
