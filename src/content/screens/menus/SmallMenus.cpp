/*
 * Builds the home, pause and confirmation dialogs, each added closed to a canvas. Each function
 * creates its modal, lays out the panel or column, stores the buttons in the dialog's fields and
 * ends by naming the default button through SetDefault. Home and pause stack their three buttons
 * with Slot. What the buttons do is left to the dialogs.
 */
#include "app/input/InputManager.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/widgets/Prompts.h"
#include "screens/home/HomeDialog.h"
#include "screens/pause/AreYouSureDialog.h"
#include "screens/pause/MenuOpenHandler.h"
#include "screens/pause/PauseDialog.h"

namespace game::content {
using namespace menus;
using namespace ui;

namespace {
// The dialog and the selection scope on its object each hold a default, and they are set together
// here so that they agree. The dialog's object must already have a SelectionScope.
void SetDefault(Dialog& dialog, UIButton* button) {
    dialog.defaultItemSelection = button;
    dialog.gameObject->Get<SelectionScope>()->fallback = button;
}

/// One of a stack of three, counted from the top.
Place Slot(int index, float topY) { return Centered({520, kTouchSize}, {0, topY - 150 * float(index)}); }
}  // namespace

void AddHomeScreen(GameObject& canvas) {
    auto& home = Modal<HomeDialog>(canvas, "HomeDialog");
    RectTransform& column = Node(home, "Column", Centered({900, 1080}, {-480, 0}));
    Glow(column, Centered({1900, 2000}, {-160, 0}), kNight.WithAlpha(0.6F));
    GameTitle(column, kCenter, {0, 260}, 0.8F);
    // With a top of -50 the three buttons are centred at -50, -200 and -350.
    const auto play = MainButton<MenuUIButton>(column, "Play", "PLAY", Slot(0, -50), "play");
    home.playButton = play;
    home.autoStartImage = &Box(play.body, BottomBand(16, 10, 28), kInk.WithAlpha(0.55F), Image::kRound);
    // Filling from the left lets the dialog use this strip along the foot of the Play button as a
    // progress bar.
    home.autoStartImage->fill = Image::Fill::FromLeft;
    home.optionsButton = SecondaryButton<MenuUIButton>(column, "Options", "OPTIONS", Slot(1, -50), "gear");
    home.quitButton = SecondaryButton<MenuUIButton>(column, "Quit", "QUIT", Slot(2, -50), "power");
    SetDefault(home, home.playButton);
}

void AddPauseMenu(GameObject& canvas) {
    // The handler has an object of its own, outside the dialogs, so that it doesn't depend on
    // either of them being open.
    canvas.AddChild("MenuOpenHandler").Add<MenuOpenHandler>();
    // Added before the pause menu so that it lies beneath it.
    Modal<PauseBaseDialog>(canvas, "PauseBaseDialog");
    auto& menu = Modal<PauseDialog>(canvas, "PauseDialog");
    Backdrop(menu);
    Image& panel = Panel(menu, Centered({680, 680}, {0, -30}));
    Glow(panel, Around(kTop, {0, 20}, {360, 300}), kAmber.WithAlpha(0.35F));
    Icon(panel, "emblem", Around(kTop, {0, 20}, {170, 170}));
    Heading(panel, "PAUSED", TopBand(76, 90, 40), kTitleText);
    // Here the slots fall at 76, -74 and -224, below the heading.
    menu.resumeButton = MainButton<MenuUIButton>(panel, "Resume", "RESUME", Slot(0, 76), "play");
    menu.optionsButton = SecondaryButton<MenuUIButton>(panel, "Options", "OPTIONS", Slot(1, 76), "gear");
    menu.giveUpButton =
        StyledButton<MenuUIButton>(panel, "GiveUp", ButtonStyle::Danger, "GIVE_UP", "flag", Slot(2, 76));
    SetDefault(menu, menu.resumeButton);
}

void AddQuestion(GameObject& canvas) {
    auto& question = Modal<AreYouSureDialog>(canvas, "AreYouSureDialog");
    Backdrop(question);
    Image& panel = Panel(question, Centered({940, 440}));
    // The text is filled in by whoever asks; the 200 at the bottom keeps it clear of the buttons.
    question.questionText = &Paragraph(panel, "", Inset(56, 36, 56, 200), kHeadingText);
    // The two buttons share the panel's width: 56 + 396 + 36 + 396 + 56 = 940.
    const auto no = SecondaryButton(panel, "No", "NO", At(kBottomLeft, {56, 44}, {396, kTouchSize}), "close");
    CornerPrompt(no.body, &Actions().cancelInputAction);
    question.noButton = no;
    question.yesButton = MainButton(panel, "Yes", "YES", At(kBottomRight, {-56, 44}, {396, kTouchSize}), "check");
    // The selection starts on Yes, while the cancel prompt sits on No.
    SetDefault(question, question.yesButton);
}

}  // namespace game::content
