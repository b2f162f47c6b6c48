/*
 * Builds sample screens out of the interface parts and captures them as pictures. Most shots take
 * a stage from the studio, fill a sheet or a world canvas with parts, let the stage move on, and
 * then shoot. The stage comes first because the canvases are attached to the shared harness root.
 * The curtain shot differs: it boots the game and catches a state that passes while loading.
 */
#include "app/controls/CustomZTestUI.h"
#include "app/frame/App.h"
#include "app/frame/LoadingCurtain.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Prompts.h"
#include "shots/Studio.h"

namespace game {
namespace {

using namespace content::ui;

// Returns the canvas's game object, so that callers can parent panels and grids to it and later
// switch the whole sheet off. The background goes in before anything the caller adds.
GameObject& Sheet(Color background = kNight) {
    Canvas& canvas = ScreenCanvas(Harness::Root(), "Sheet");
    Box(canvas, Fill(), background);
    return *canvas.gameObject;
}

void AddButtons(Parent panel) {
    Heading(panel, "", TopBand(24, 70)).SetText("Controls");
    LinearLayout& column = Column(panel, Inset(40, 110, 40, 30), 30);
    // Hands the new button back so that a call can go on to put it in a special state, such as
    // selected or not interactable.
    const auto add = [&](ButtonStyle style, std::string_view text, std::string_view icon) {
        const auto button = StyledButton<Button>(column, "Button", style, "", icon, Sized(460, 110));
        button.label->SetText(text);
        return button;
    };
    add(ButtonStyle::Main, "Selected", "")->Select();
    add(ButtonStyle::Secondary, "Secondary", "gear");
    add(ButtonStyle::Danger, "Danger", "flag");
    add(ButtonStyle::Main, "Disabled", "coin")->interactable = false;
    // Three buttons of 126 and two gaps of 30 take 438 of the row's 460, so a fourth would not
    // fit.
    LinearLayout& round = Row(column, Sized(460, 126), 30);
    IconButton<Button>(round, "Close", "close", Sized(126, 126));
    IconButton<Button>(round, "Play", "pause", Sized(126, 126), ButtonStyle::Danger);
    ActionButton(round, "Act", nullptr, "wood", Sized(126, 126));
    Choice(column, "Choice", "A choice", Sized(460, 96))->SetOn(true);
}

void AddMeters(Parent panel) {
    LinearLayout& column = Column(panel, Fill(36), 26);
    SliderControl(column, "Slider", Sized(520, 90)).SetValue(0.7F);
    Bar(column, Sized(520, 34), kGood).fillAmount = 0.45F;
    // Two radial bars and two hearts of 110 with three gaps of 24 take 512 of the 520 here.
    LinearLayout& dials = Row(column, Sized(520, 110), 24);
    for (const float amount : {0.2F, 0.7F}) RadialBar(dials, Sized(110, 110)).fillAmount = amount;
    // Both hearts are filled to the same 0.62, so the picture compares nothing but the direction
    // of the fill.
    for (const auto fill : {Image::Fill::CounterClockwise, Image::Fill::FromBottom}) {
        Image& heart = Icon(dials, "heart", Sized(110, 110));
        heart.fill = fill;
        heart.fillAmount = 0.62F;
    }
    LinearLayout& counters = Row(column, Sized(520, 64), 24);
    Counter(counters, "coin", Sized(230, 64)).SetNumber(12450);
    Counter(counters, "soul", Sized(170, 64)).SetNumber(37);
    // One text tries the wrapping together with a colour, a fixed size, a size in percent and an
    // inline sprite. The sprite tag stands alone, without a closing tag.
    Paragraph(Well(column, Sized(520, 200)), "", Fill(20), kBodyText, kTopLeft)
        .SetText(
            "Rich text wraps, takes <color=#7ED957FF>colours</color>, <size=24>small</size> and "
            "<size=150%>large</size> sizes and <sprite name=\"gold\">icons.");
    DropdownControl(column, "Dropdown", {"First", "Second"}, Sized(520, 96));
    Outlined(Value(Box(column, Sized(520, 110), Color::Hex(0x7DB84F), 16), "Over the world 128", Fill(10), 52));
}

SHOTS(interface_widgets) {
    Harness& stage = studio.Stage();
    GameObject& sheet = Sheet();
    AddButtons(content::ui::Panel(sheet, LeftBand(40, 560, 40)));
    AddMeters(content::ui::Panel(sheet, LeftBand(630, 600, 40)));
    GameTitle(sheet, kTopRight, {-345, -190}, 0.56F);
    // Five cells of 112 and four gaps of 12 take 608 of the 630 in width. Seven rows of 62 with
    // gaps of 26 take 590 of the 620 in height, so there is room for 35 glyphs.
    GridLayout& glyphs = Grid(sheet, At(kBottomRight, {-30, 40}, {630, 620}), 5, {112, 62}, {12, 26});
    // Count serves as the end mark, so this relies on the controls being numbered from zero
    // without gaps.
    for (int control = 0; control < int(Control::Count); ++control)
        ControlGlyph(glyphs, Control(control), Sized(62, 62));
    stage.Run(0.2F);
    studio.Shoot();
}

SHOTS(interface_icons) {
    // Fourteen columns of 130 with gaps of 6 come to 1898 units, and seven rows of 146 to 1058.
    // Changing the cell size or these counts means working out both sums again.
    constexpr size_t kColumns = 14;
    constexpr size_t kPerPage = kColumns * 7;
    Harness& stage = studio.Stage();
    const std::vector<std::string> names = Assets<Sprite>::Names();
    // Takes the names in pages of 98 and numbers the pictures from 1. With 200 names the pages
    // start at 0, 98 and 196, and the last holds four icons. With no names there is no picture.
    for (size_t first = 0; first < names.size(); first += kPerPage) {
        GameObject& sheet = Sheet(kSlate);
        GridLayout& grid = Grid(sheet, Fill(), kColumns, {130, 146}, {6, 6});
        for (size_t i = first; i < std::min(first + kPerPage, names.size()); ++i) {
            RectTransform& cell = Node(grid, names[i], Sized(130, 146));
            // The icon stops 28 short of the cell's bottom, which leaves room for the name in its
            // band of 26. Long names may shrink to fit.
            Icon(cell, names[i], Inset(6, 0, 6, 28));
            Value(cell, names[i], BottomBand(0, 26), 20).shrinkLimit = 0.4F;
        }
        stage.Step();
        studio.Shoot(std::to_string(first / kPerPage + 1));
        // The sheet stays in the scene after its picture, so it has to be switched off or it would
        // show along with the next page.
        sheet.SetActive(false);
    }
}

SHOTS(interface_languages) {
    // Thirteen lines of 78 without gaps fill 1014 units of height, which matters when a language
    // is added. The code in front is both the printed label and the language given to the text.
    constexpr std::pair<const char*, const char*> kLines[] = {
        {"en", "Keep the fire burning until dawn."},
        {"de", "Größere Äxte fällen Bäume schneller – für 20 % mehr Holz."},
        {"fr", "À l’aube, le cœur du foyer brûle encore : « Déjà ? »"},
        {"nl", "Houd het vuur brandend; de zombies zijn geïrriteerd."},
        {"ru", "Поддерживайте огонь до рассвета. Ещё одна ночь!"},
        {"pl", "Utrzymaj ogień aż do świtu. Żółć, łąka, źdźbło, więcej!"},
        {"pt-BR", "Atenção: mantenha a fogueira acesa até amanhã."},
        {"es-ES", "¡Mantén viva la hoguera! ¿Cuánto daño aguantáis?"},
        {"es-US", "¡Mantén la fogata encendida hasta el amanecer!"},
        {"ja", "夜明けまで焚き火を守ろう。直撃で骨まで燃えるぞ！"},
        {"ko", "새벽이 올 때까지 모닥불을 지키세요."},
        {"zh-CN", "守住篝火，直到黎明。骨刺会伤害敌人！"},
        {"zh-TW", "守住營火，直到黎明。骨刺會傷害敵人！"}};
    Harness& stage = studio.Stage();
    LinearLayout& column = Column(Sheet(kNavy), Fill(20), 0, kCenter);
    for (const auto& [code, text] : kLines) {
        RectTransform& line = Node(column, code, Sized(1700, 78));
        Value(line, code, LeftBand(0, 160), kSmallText, kMidLeft, kAmber);
        // The text needs its language because Japanese and the two Chinese scripts share
        // characters whose proper shapes differ. It starts at 170, just past the 160 kept for the
        // code.
        Value(line, text, Inset(170, 0, 0, 0), 50, kMidLeft).language = code;
    }
    stage.Step();
    studio.Shoot();
}

// Both signs stand half sunk into the lawn.
SHOTS(interface_world_signs) {
    Harness& stage = studio.Stage();
    studio.Look(kZero, 9, 30);
    Canvas& canvas = WorldCanvas(Harness::Root(), "Signs");
    for (const bool overlay : {false, true}) {
        // The signs are 380 wide and centred at -220 and 220, which leaves 60 between them. The
        // left one has the overlay off and the right one has it on.
        Image& sign = Box(canvas, Centered({380, 240}, {overlay ? 220 : -220, 0}), kNavy, kPanelRadius);
        sign.gameObject->Add<CustomZTestUI>().SetOverlay(overlay);
        Value(sign, overlay ? "Over scenery" : "Among scenery", TopBand(20, 80), 48);
    }
    stage.Step();
    studio.Shoot();
}

SHOTS(interface_curtain) {
    Harness& game = studio.Boot();
    // The curtain is tested first because this condition may run before it exists. The picture is
    // taken at the first check that finds the bar past 0.65, so the exact fill can be slightly
    // higher.
    game.RunUntil([] { return App::LoadingCurtain && App::LoadingCurtain->progressBar->Value() > 0.65F; });
    studio.Shoot();
}

}  // namespace
}  // namespace game
