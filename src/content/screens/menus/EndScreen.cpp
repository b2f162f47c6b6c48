/*
 * Builds the dialog that closes a run: a verdict, a tally of coins by source with its total,
 * notices for an unlocked chapter and skill, and the two buttons that lead on. AddEndScreen
 * creates the dialog, then passes it to helpers that fill in its pointers. Background, title and
 * content have a canvas group each, so they can fade apart from one another. Amounts start at "0"
 * and both notices start hidden.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/MenuScreens.h"
#include "screens/end/GameEndDialog.h"
#include "screens/hud/PlayerInfoDialog.h"

namespace game::content {
using namespace menus;
using namespace ui;

namespace {
constexpr float kTallyY = -54;
constexpr Vec2 kNoticeSize{460, 400};
// Notices 460 wide at this distance start at 450, which is 50 clear of the tally panel's edge at
// 400.
constexpr float kNoticeX = 680;
constexpr float kHudFadeSeconds = 0.3F;

// The key serves as both the node's name and the text to show. Win and loss are built in the same
// place, each under its own root, so that one can be switched off while the other shows.
GameObject& Verdict(Parent title, std::string_view key, std::string_view icon, Color color) {
    RectTransform& root = Node(title, std::string(key));
    // The wide dark glow comes first, so that the smaller coloured one lies on top of it.
    Glow(root, Centered({1900, 520}), kNight.WithAlpha(0.8F));
    Glow(root, Centered({1300, 340}, {0, 20}), color.WithAlpha(0.35F));
    LinearLayout& row = Row(root, TopBand(0, 140), 36);
    Icon(row, icon, Sized(116, 116));
    // A heading 1300 wide, two icons of 116 and two gaps of 36 make 1604, which still fits the
    // title group's 1700.
    Outlined(FitWidth(Heading(row, key, Sized(800, 140), 116), 1300)).color = color;
    Icon(row, icon, Sized(116, 116));
    return *root.gameObject;
}

void AddTitle(GameEndDialog& screen) {
    screen.titleCanvasGroup = &Group(screen, "Title", Centered({1700, 200}));
    RectTransform& title = screen.titleCanvasGroup->Rect();
    // The same node as titleCanvasGroup, so moving it and fading it act on the whole title.
    screen.titleRectTransform = &title;
    screen.winText = &Verdict(title, "RUN_WON", "sun", kAmber);
    screen.loseText = &Verdict(title, "RUN_LOST", "skull", kBad);
    screen.currentDifficultyText = &Outlined(Label(title, "", BottomBand(4, 52), 40));
}

/// Returns the amount.
Text& TallyLine(Parent list, std::string_view icon, std::string_view key) {
    Image& card = Card(list, Sized(736, 78));
    Icon(card, icon, At(kMidLeft, {16, 0}, {58, 58}));
    // The right inset of 210 keeps the label clear of the amount, which reaches 200 in from the
    // card's right edge.
    Label(card, key, Inset(92, 4, 210, 4), kBodyText, kMidLeft);
    Icon(card, "coin", At(kMidRight, {-18, 0}, {46, 46}));
    return Value(card, "0", Around(kMidRight, {-138, 0}, {124, 60}), 42, kMidRight);
}

void AddTally(Parent content, GameEndDialog& screen) {
    Image& panel = Panel(content, Centered({800, 560}, {0, kTallyY}));
    screen.contentRect = &panel.Rect();
    // Four lines of 78 with gaps of 12 take 348 of the 358 left. The bottom inset of 170 clears
    // the total's well, whose top is at 156.
    LinearLayout& list = Column(panel, Inset(32, 32, 32, 170), 12);
    screen.fromChestsText = &TallyLine(list, "menu_chest", "TALLY_CHESTS");
    screen.fromUnlockedMapText = &TallyLine(list, "menu_tile", "TALLY_TILES");
    screen.fromZombiesText = &TallyLine(list, "menu_pouch", "TALLY_ENEMIES");
    screen.daysSurvivedBonusText = &TallyLine(list, "moon", "TALLY_NIGHTS");

    Image& total = Well(panel, BottomBand(32, 124, 32));
    Heading(total, "TALLY_TOTAL", Inset(28, 8, 330, 8), kHeadingText, kMidLeft);
    Icon(total, "coin", At(kMidRight, {-18, 0}, {84, 84}));
    screen.totalCoinsCollectedText =
        &Value(total, "0", Around(kMidRight, {-216, 0}, {200, 100}), 76, kMidRight, kAmber);
}

// Hides the panel itself, so activating difficultyUnlockedObject brings glow, padlock and text
// together.
void AddChapterNotice(Parent content, GameEndDialog& screen) {
    Image& panel = Hidden(Panel(content, Centered(kNoticeSize, {-kNoticeX, kTallyY + 80})));
    Glow(panel, Around(kTop, {0, -140}, {400, 300}), kGood.WithAlpha(0.35F));
    screen.difficultyPadlockAnimation = &Padlock(panel, kTop, {0, -150}, 170, Opened::Stays);
    Paragraph(panel, "NEXT_CHAPTER_UNLOCKED", BottomBand(22, 116, 28), 42, kCenter, kGood);
    screen.difficultyUnlockedObject = panel.gameObject;
}

// The chapter notice's mirror image on the right, with a picture under the padlock and a hint
// below the panel.
void AddSkillNotice(Parent content, GameEndDialog& screen) {
    Image& panel = Hidden(Panel(content, Centered(kNoticeSize, {kNoticeX, kTallyY + 80})));
    screen.characterSkillRect = &panel.Rect();
    Glow(panel, Around(kTop, {0, -140}, {400, 300}), kMystic.WithAlpha(0.45F));
    screen.characterSkill = &Icon(panel, "", Around(kTop, {0, -136}, {190, 190}));
    // Added after the skill's picture and at almost the same place, so it covers the picture until
    // the lock opens and shrinks away. The chapter's padlock has nothing beneath it and stays.
    screen.padlockAnimation = &Padlock(panel, kTop, {0, -150}, 170, Opened::Vanishes);
    // A group of its own lets the words fade in apart from the padlock and the picture.
    screen.skillInfoCanvasGroup = &Group(panel, "SkillInfo", BottomBand(22, 120, 24));
    Label(screen.skillInfoCanvasGroup, "SPECIAL_SKILL_UNLOCKED", TopBand(0, 48), 32, kCenter, kMystic);
    screen.skillTitleText = &Heading(screen.skillInfoCanvasGroup, "", BottomBand(0, 66), 48);

    // Anchored to the panel's bottom edge by its own top edge, so it hangs 26 below the notice and
    // matches its width.
    RectTransform& hint = Hidden(Node(panel, "SkillHint", {kBottom, kBottom, kTop, {0, -26}, {kNoticeSize.x, 150}}));
    // Drawn before the box, which covers the lower half and leaves a point up towards the notice.
    Box(hint, Around(kTop, {0, 0}, {30, 30}), kCream, 4).gameObject->SetLocalEuler({0, 0, 45});
    Box(hint, Fill(), kCream, kControlRadius);
    Paragraph(hint, "SPECIAL_SKILL_HINT", Inset(20, 10, 20, 10), kSmallText, kCenter, kNavy);
    screen.characterSkillTutorialWidget = &hint;
}
}  // namespace

void AddEndScreen(GameObject& canvas) {
    auto& screen = Modal<GameEndDialog>(canvas, "GameEndDialog");
    screen.backgroundCanvasGroup = &Group(screen, "Background");
    Backdrop(screen.backgroundCanvasGroup);
    AddTitle(screen);
    // Only a death closes the HUD, and its clock would show through the title.
    screen.OnOpened.Subscribe(&screen, [] {
        // Looked up when the dialog opens, not when it is built. A PlayerInfoDialog with a canvas
        // group must exist by then.
        TweenFade(*App::UIManager()->GetDialog<PlayerInfoDialog>()->canvasGroup, 0, kHudFadeSeconds).InRealTime();
    });

    screen.contentCanvasGroup = &Group(screen, "Content");
    CanvasGroup& content = *screen.contentCanvasGroup;
    AddTally(content, screen);
    AddChapterNotice(content, screen);
    AddSkillNotice(content, screen);

    // Holds both buttons, so they can be shown or moved as one. They reach from -455 to 455,
    // inside its width of 920.
    RectTransform& ways = Node(content, "Buttons", Centered({920, kTouchSize}, {0, -432}));
    screen.continueButtonHolder = &ways;
    screen.goToMenuButton =
        SecondaryButton<ScaleUIButton>(ways, "GoToMenu", "MAIN_MENU", Centered({430, kTouchSize}, {-240, 0}), "home");
    screen.tryAgainButton =
        MainButton<ScaleUIButton>(ways, "TryAgain", "TRY_AGAIN", Centered({430, kTouchSize}, {240, 0}), "play");
    // Copies the pointer, so it has to come after tryAgainButton is set.
    screen.gameObject->Get<SelectionScope>()->fallback = screen.tryAgainButton;
}

}  // namespace game::content
