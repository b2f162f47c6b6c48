/*
 * Drives the interface with simulated input and frames, then compares geometry, selection, text
 * shaping and painted triangles with figures worked out by hand. The fixture owns one harness and
 * one canvas; a test adds widgets to that canvas, pushes device events, steps the game and reads
 * the result back. Clicks are appended to one shared string, so a single comparison shows which
 * buttons fired, how often and in what order. Markup, text blocks and rasterised icons are tested
 * directly, without input.
 */
#include <gtest/gtest.h>

#include "content/widgets/Buttons.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/PaintCanvases.h"
#include "engine/ui/text/TextBlock.h"
#include "support/Harness.h"

namespace game {
namespace {

using namespace content::ui;
using enum Control;
using enum DeviceEvent::Kind;

/// A bare engine with one screen canvas.
class Interface : public testing::Test {
protected:
    // Members are initialised before this body runs, so the harness already exists when the
    // current engine is asked for its asset folder.
    Interface() { Sprite::RegisterFolder(Engine::Current().setup.assetFolder / "icons"); }

    /// Its clicks are noted in `clicks`.
    Button& AddButton(Parent parent, const std::string& name, Vec2 position) {
        Button& button = *TileButton<Button>(parent, name, Centered({200, 100}, position)).button;
        // The name is captured by copy, because the caller's string may be a temporary that is
        // gone by the time of the click.
        button.OnClick.Subscribe(&button, [this, name] { clicks += name; });
        return button;
    }
    // Gives an empty name when nothing is selected, so a test fails on the comparison instead of
    // following a null pointer.
    static std::string Selected() {
        const GameObject* object = Use<EventSystem>().SelectedObject();
        return object ? object->name : "";
    }
    static Vec2 PointOf(const Component& widget) { return Harness::ScreenPoint(*widget.gameObject); }
    // Steps a frame after the event, so a press and its release are handled in separate frames.
    // The finger number ties a later move or release to its press.
    void Touch(DeviceEvent::Kind kind, int finger, Vec2 pixels) {
        game.Push({.kind = kind, .value = pixels, .finger = finger});
        game.Step();
    }

    // Has to stand before the canvas: members are initialised in the order they are declared, and
    // the canvas is attached to the harness's root.
    Harness game{{.bootGame = false}};
    Canvas& canvas = ScreenCanvas(Harness::Root(), "Canvas");
    std::string clicks;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(Length(actual - expected), 0.05F) << actual.x << ", " << actual.y;
}

TEST_F(Interface, RectanglesFollowTheScreenAndTheirObject) {
    RectTransform& corner = Node(canvas, "Corner", At(kTopRight, {-40, -40}, {100, 100}));
    const RectTransform& band = Node(Node(canvas, "Page"), "Band", BottomBand(10, 50, 20));
    // The canvas keeps at least 1920 by 1080 units and grows along one side: 1024x768 is scaled by
    // 1.875 to 1920x1440, and 2000x900 by 1.2 to 2400x1080. The last size leaves 1920x1080 for the
    // check after the loop.
    for (const auto& [pixels, units] :
         {std::pair<Vec2, Vec2>{{1024, 768}, {1920, 1440}}, {{2000, 900}, {2400, 1080}}, {{1280, 720}, {1920, 1080}}}) {
        game.Push({.kind = Resized, .value = pixels});
        game.Step();
        // World bounds are measured from the middle of the canvas, so at 1024x768 the corner's far
        // point is (960 - 40, 720 - 40).
        ExpectNear(corner.WorldBounds().max, units / 2.F - 40.F);
        ExpectNear(band.Size(), {units.x - 40, 50});
    }
    // The world origin is the middle of the canvas, while the anchor is its top right corner at
    // (960, 540); hence the negative offset.
    corner.gameObject->SetPosition({0, 0, 0});
    ExpectNear(corner.AnchoredPosition(), {-960, -540});
}

TEST_F(Interface, LayoutsFollowTextAndVisibility) {
    LinearLayout& column = FitHeight(Column(canvas, Sized(400, 0), 10));
    column.stretch = true;
    LinearLayout& row = FitHeight(Row(column, Sized(0, 0), 20));
    Text& words = Flexible(FitHeight(Paragraph(row, "", Sized(0, 0), 30)));
    Text& number = FitWidth(Value(row, "1", Sized(0, 36), 30));
    const RectTransform& foot = Node(column, "Foot", Sized(10, 50));
    words.SetText("one two three four");
    game.Step();
    EXPECT_EQ(words.LineCount(), 1);
    // The row is one line or 36 high, then come the column's gap of 10 and the foot's 50.
    ExpectNear(column.Rect().Size(), {400, 36 + 10 + 50});

    number.SetNumber(1234567890);
    game.Step();
    // The longer number takes its width from the flexible words, which wrap to a second line at
    // their full font size instead of shrinking.
    EXPECT_EQ(words.LineCount(), 2);
    EXPECT_EQ(words.FittedFontSize(), 30);
    EXPECT_NEAR(words.Rect().WorldBounds().max.x + 20, number.Rect().WorldBounds().min.x, 0.05F);
    EXPECT_NEAR(foot.WorldBounds().max.y, row.Rect().WorldBounds().min.y - 10, 0.05F);

    foot.Deactivate();
    game.Step();
    // With the foot off, its gap goes too, leaving just the row of two lines at 36 each.
    ExpectNear(column.Rect().Size(), {400, 72});

    column.Deactivate();
    number.SetNumber(1);
    RebuildLayout(number);  // at once, and also while hidden
    ExpectNear(column.Rect().Size(), {400, 36});
}

TEST_F(Interface, TextShrinksBeforeItOverflows) {
    // Without wrapping, a text too wide for its 300 units gets a smaller font first, and counts as
    // overflowing once shrinking no longer helps.
    Text& text = Value(canvas, "Short", Sized(300, 50), 40);
    EXPECT_EQ(text.FittedFontSize(), 40);
    text.SetText("Somewhat longer words");
    EXPECT_LT(text.FittedFontSize(), 40);
    EXPECT_FALSE(text.Overflows());
    text.SetText("Far more words than will ever fit in here");
    EXPECT_TRUE(text.Overflows());
    text.wrap = true;
    text.Rect().SetSize({300, 90});
    EXPECT_FALSE(text.Overflows());

    text.SetText("Żółć Ёж œ 焚き火 모닥불 篝火 營火");
    EXPECT_FALSE(text.LacksGlyph());
    text.SetText("\U0001F525");
    EXPECT_TRUE(text.LacksGlyph());
}

TEST_F(Interface, MarkupIsAppliedOrShownHarmlessly) {
    // The number is how many characters remain to be shown. A sprite tag counts as one, so with
    // "12" it makes 3; stray closing tags vanish; unknown, unfinished or invalid tags stay as
    // plain text, so "<size=nan>" gives 10. The broken bytes FF and C3 count as one character
    // each.
    const std::pair<const char*, size_t> cases[] = {{"<color=#FF0000FF>a</color><size=14>b</size>", 2},
                                                    {"<sprite=\"Critical Damage\" name=\"damage\">12", 3},
                                                    {"</size></color>a", 1},
                                                    {"<b>a", 4},
                                                    {"a<size=", 7},
                                                    {"<size=nan>", 10},
                                                    {"<color=#12>", 11},
                                                    {"a\xFF\xC3", 3}};
    Markup markup;
    for (const auto& [text, shown] : cases) {
        markup.Parse(text, 30);
        EXPECT_EQ(markup.characters.size(), shown) << text;
    }
    markup.Parse("a<color=#FF000080><size=50%>b</size></color>c", 30);
    // Entry 1 belongs to the b: half of the base size 30, and an alpha of 0x80, or 128 of 255.
    // Entry 2 belongs to the c, where both closing tags have restored the base size and no colour.
    EXPECT_EQ(markup.styles[1].size, 15);
    EXPECT_EQ(markup.styles[1].color, Color::Hex(0xFF0000, 128.F / 255));
    EXPECT_EQ(markup.styles[2].size, 30);
    EXPECT_FALSE(markup.styles[2].color);
}

TEST_F(Interface, EachScriptBreaksAndLooksItsOwnWay) {
    TextBlock block;
    // Wraps at size 10 into a width of 45 and returns where the first line ends, counted in
    // characters.
    const auto firstLine = [&](const char* text) {
        block.Shape(text, 10, false);
        block.Fit({45, 100}, true, 1);
        return block.lines.front().end;
    };
    EXPECT_EQ(firstLine("새벽 모닥불을"), 2U);  // at the space, though another syllable would fit
    // Chinese may break between characters: four of them take 40 of the 45 units, and a fifth
    // would need 50.
    EXPECT_EQ(firstLine("守住篝火直到"), 4U);
    // Four characters would fit here too, but the stop would then begin the next line, so the
    // character before it moves down as well.
    EXPECT_EQ(firstLine("守住篝火。直"), 3U);  // no line starts with a full stop

    const auto fontOf = [&](bool japanese) {
        // Chinese and Japanese share this code point but draw it differently, so the flag has to
        // decide the font.
        block.Shape("直", 10, japanese);
        return block.glyphs.front().font;
    };
    EXPECT_NE(fontOf(true), fontOf(false));
}

TEST_F(Interface, EachDevicePressesAButtonOnce) {
    const Button& button = AddButton(canvas, "a", {0, 0});
    game.Click(*button.gameObject);
    EXPECT_EQ(Selected(), "a");
    game.Tap(*button.gameObject);
    // Enter and the pad have no position; they act on the selection that the click and the tap
    // left on the button.
    game.Press(KeyEnter);
    game.Hold(PadSouth);
    // Holding for two seconds must add one click, not a repeating series.
    game.Run(2);
    EXPECT_EQ(clicks, "aaaa");
}

TEST_F(Interface, PressesThatMustNotClick) {
    CanvasGroup& group = Group(canvas, "Group");
    Button& button = AddButton(group, "a", {0, 0});
    Touch(TouchDown, 0, PointOf(button));
    Touch(TouchUp, 0, {5, 5});  // slid off

    Touch(TouchDown, 0, PointOf(button));
    // Switching the group off and on between press and release must forget the press, though the
    // finger lifts right over the button.
    group.Deactivate();
    group.gameObject->SetActive(true);
    Touch(TouchUp, 0, PointOf(button));

    group.interactable = false;
    game.Tap(*button.gameObject);
    // A click asked for in code is refused as well while the group is not interactable.
    Use<EventSystem>().Click(button);
    group.interactable = true;
    group.alpha = 0;
    game.Tap(*button.gameObject);
    group.alpha = 1;
    // The backdrop covers the canvas, so the pointer meets it before the button.
    Backdrop(canvas);
    game.Click(*button.gameObject);
    // Checked once for all the attempts above, so a click from a single one of them fails the
    // test.
    EXPECT_EQ(clicks, "");
}

TEST_F(Interface, AScreenThatTakesSubmitLeavesTheSelectionAlone) {
    AddButton(canvas, "a", {0, 0}).Select();
    Button& next = AddButton(canvas, "n", {300, 0});
    InputAction submit("Submit");
    submit.Bind(KeySpace).Started.Subscribe(&next, [&next] { Use<EventSystem>().Click(next); });
    // Space is both the action's key and the one that submits the selection. The action takes it,
    // so only n is clicked, though a is selected.
    game.Press(KeySpace);
    EXPECT_EQ(clicks, "n");
    // With the subscription's owner off, nothing claims the key and Space reaches the selected a.
    next.Deactivate();
    game.Press(KeySpace);
    EXPECT_EQ(clicks, "na");
}

TEST_F(Interface, SelectionMovesInLineSkipsWhatIsOffAndRepeats) {
    AddButton(canvas, "a", {-600, 0}).Select();
    AddButton(canvas, "off", {-300, 0}).interactable = false;
    AddButton(canvas, "low", {-300, -400});
    AddButton(canvas, "b", {0, 0});
    AddButton(canvas, "c", {300, 0});
    PointerOnly(&AddButton(canvas, "hud", {600, 0}));
    game.MoveStick(PadLeftStick, {1, 0.2F});
    // Long enough for one move: from a, past the disabled button and the low one that is out of
    // line, to b.
    game.Run(0.2F);
    EXPECT_EQ(Selected(), "b");
    // Holding the stick repeats the move, which ends at c because the button beyond it is for
    // pointers only.
    game.Run(2);
    EXPECT_EQ(Selected(), "c");
    game.MoveStick(PadLeftStick, {0, 0});
    // The low button is far to the left, but it is the only one below c.
    game.Press(KeyDown);
    EXPECT_EQ(Selected(), "low");
}

TEST_F(Interface, AScopeKeepsTheSelectionAndHandsItBack) {
    GameObject& page = *Modal<Component>(canvas, "Page").gameObject;
    GameObject& question = *Modal<Component>(canvas, "Question").gameObject;
    AddButton(page, "a", {-300, 0});
    Button& behind = AddButton(page, "b", {0, 0});
    AddButton(question, "yes", {300, 0});
    page.SetActive(true);
    behind.Select();

    question.SetActive(true);
    game.Press(KeySpace);  // finds the selection, and does no more
    // The page's buttons lie to the left of "yes", yet neither the key nor a direct Select may
    // leave the open question.
    game.Press(KeyLeft);
    behind.Select();
    EXPECT_EQ(Selected(), "yes");
    question.SetActive(false);
    game.Step();
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(clicks, "");
}

TEST_F(Interface, TwoFingersWorkTheStickAndAButton) {
    InputAction fire("Fire");
    const FloatingJoystick& stick = Joystick(canvas, Fill());
    const OnScreenButton& button =
        *ActionButton(canvas, "Fire", &fire, "", At(kBottomRight, {0, 0}, {200, 200})).button;
    // The joystick answers to fingers, not to a mouse button held over it.
    game.Push({.kind = MouseMoved, .value = {200, 200}});
    game.Hold(MouseLeft);
    game.Step();
    EXPECT_FALSE(stick.Held());
    game.Release(MouseLeft);

    Touch(TouchDown, 0, {200, 200});
    // A drag of 400 pixels still gives a direction of length 1. Pixel heights grow upwards, as the
    // expected (0, 1) shows.
    Touch(TouchMoved, 0, {200, 600});
    Touch(TouchDown, 1, PointOf(button));
    Touch(TouchDown, 2, {600, 200});  // a stray finger does not take the stick
    Touch(TouchUp, 2, {600, 200});
    ExpectNear(stick.Direction(), {0, 1});
    EXPECT_TRUE(fire.IsPressed());

    // Finger 1 is still down; switching the button off releases the action at once, without a
    // frame in between.
    button.Deactivate();
    EXPECT_FALSE(fire.IsPressed());
    // Finger 0 was never lifted either, so going to the background has to let go of the stick.
    game.Push({.kind = Background});
    game.Step();
    ExpectNear(stick.Direction(), {0, 0});
}

TEST_F(Interface, SlidersAndToggles) {
    Slider& slider = SliderControl(canvas, "Slider", Centered({600, 100}, {0, 400}), 10, 20);
    slider.wholeNumbers = true;
    // A tap in the middle of 10 to 20 gives 15, and the pad then adds a whole step.
    game.Tap(*slider.gameObject);
    game.Press(PadRight);
    EXPECT_EQ(slider.Value(), 16);
    Touch(TouchDown, 0, PointOf(slider));
    // The finger ends far beyond the slider's left end, so the value is held at its minimum.
    Touch(TouchMoved, 0, {0, 0});
    Touch(TouchUp, 0, {0, 0});
    EXPECT_EQ(slider.Value(), 10);

    auto& group = canvas.gameObject->Add<ToggleGroup>();
    const Toggle* first = Choice(canvas, "First", "", Centered({200, 100}, {-600, 0}), &group);
    const Toggle* second = Choice(canvas, "Second", "", Centered({200, 100}, {600, 0}), &group);
    // Clicking the second toggle again must not turn it off, or the group would have no choice
    // left.
    for (const Toggle* toggle : {first, second, second}) game.Click(*toggle->gameObject);
    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
}

/// Of everything painted, in canvas units.
float PaintedArea(Brush& brush) {
    PaintCanvases(brush);
    float area = 0;
    // Vertex positions run from -1 to 1 across the screen, so half the canvas, 960 by 540, turns
    // them into units.
    const auto corner = [&](size_t i) { return Vec2(brush.vertices[brush.indices[i]].position) * Vec2{960, 540}; };
    for (size_t i = 0; i < brush.indices.size(); i += 3) {
        const Vec2 a = corner(i + 1) - corner(i);
        const Vec2 b = corner(i + 2) - corner(i);
        // Half the cross product of two edges is a triangle's area; the absolute value makes the
        // winding irrelevant. Overlapping triangles would count twice.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST_F(Interface, FillsCoverTheirShareInOneDrawCall) {
    Brush brush;
    Image& image = Icon(canvas, "glow", Sized(200, 200));
    for (const auto fill :
         {Image::Fill::FromLeft, Image::Fill::FromTop, Image::Fill::Clockwise, Image::Fill::CounterClockwise}) {
        for (const float amount : {0.F, 0.125F, 0.5F, 0.875F, 1.F}) {
            image.fill = fill;
            image.fillAmount = amount;
            // The whole image is 200 by 200, so an eighth must cover 5000 units whichever way it
            // fills.
            EXPECT_NEAR(PaintedArea(brush), 40000 * amount, 2) << int(fill) << " at " << amount;
        }
    }
    Outlined(Value(content::ui::Panel(canvas, Fill()), "Text 文", Fill()));
    PaintCanvases(brush);
    // Image, panel and outlined text in two scripts must share one batch.
    EXPECT_EQ(brush.batches.size(), 1U);
}

TEST_F(Interface, EveryIconDrawsAndAFullAtlasStartsAfresh) {
    for (const std::string& name : Assets<Sprite>::Names()) {
        const Bitmap bitmap = IconNamed(name)->Rasterize(24);
        bool seen = false;
        // Pixels take four bytes with alpha last, so the loop visits bytes 3, 7, 11 and so on; one
        // that is not transparent is enough.
        for (size_t i = 3; i < bitmap.pixels.size(); i += 4) seen |= bitmap.pixels[i] > 0;
        EXPECT_TRUE(seen) << name;
    }
    Brush brush;
    Image& image = Icon(canvas, "", Sized(1000, 1000));
    for (const char* name : {"play", "close", "check", "back", "next", "pause"}) {  // the atlas holds four
        image.sprite = IconNamed(name);
        // A lost icon would show up as missing area, since each must fill 1000 by 1000 units even
        // after the atlas has run out of room.
        EXPECT_NEAR(PaintedArea(brush), 1e6F, 100) << name;
    }
}

}  // namespace
}  // namespace game
