/*
 * Builds the options menu with its four sub-pages and the frame rate counter. AddPage makes the
 * panel, title, body and Back button that the pages share and returns the dialog with its body;
 * each page function then fills the body with buttons, OptionRow settings or language choices.
 * Pages differ in how keys reach them: the video page keeps its controls out of the selection,
 * while the others name a default item or leave it to their toggles. AddOptionsScreens adds them
 * all to one canvas.
 */
#include "content/screens/options/OptionsScreens.h"

#include "app/frame/Constants.h"
#include "app/input/InputManager.h"
#include "content/screens/options/OptionRows.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Prompts.h"
#include "screens/options/FpsDialog.h"
#include "screens/options/OptionsDialogs.h"
#include "screens/options/Settings.h"

namespace game::content {
namespace {

constexpr float kPadding = 44;
constexpr float kTitleHeight = 110;
constexpr float kGap = 12;
// A fraction of full resolution; the video page turns it into slider steps.
constexpr float kSmallestRenderScale = 0.5F;

// References into the scene, for unpacking at the call; it owns nothing.
template <class T>
struct Page {
    T& dialog;
    RectTransform& body;
};

/// A titled panel round a body of that size, with the way back beneath it.
template <class T>
Page<T> AddPage(GameObject& canvas, std::string_view titleKey, Vec2 bodySize) {
    auto& dialog = ui::Modal<T>(canvas, ClassName(typeid(T)));
    ui::Backdrop(dialog);
    // The panel is sized from its body. Four rows of full width need 1300 by 548, which gives a
    // panel of 1388 by 548 + 110 + 44 + 60 = 762.
    auto& panel = ui::Panel(dialog, ui::Centered(bodySize + Vec2{2 * kPadding, kTitleHeight + kPadding + 60}, {0, 34}));
    ui::Heading(panel, titleKey, ui::TopBand(16, 84, kPadding), 64);
    auto& body = ui::Node(panel, "Body", ui::At(ui::kTop, {0, -kTitleHeight}, bodySize));
    // Centred near the panel's lower edge, so it is half outside; the extra 60 of panel height
    // keeps its upper half off the body.
    dialog.backButton =
        ui::SecondaryButton(panel, "Back", "BACK", ui::Around(ui::kBottom, {0, 10}, {420, ui::kTouchSize}));
    // The prompt takes the address of the action, so the InputManager must exist before any page
    // is built.
    ui::CornerPrompt(dialog.backButton, &InputManager::Instance->cancelInputAction);
    return {dialog, body};
}

// There is a gap between rows but none after the last: 4 rows give 4 * 140 - 12 = 548. The count
// must be at least 1.
Vec2 RowsSize(int count, float width = kOptionRowSize.x) {
    return {width, float(count) * (kOptionRowSize.y + kGap) - kGap};
}

void AddMainPage(GameObject& canvas) {
    constexpr float kWidth = 680;
    const auto [dialog, body] = AddPage<MainOptionsDialog>(canvas, "OPTIONS", RowsSize(4, kWidth));
    auto& rows = ui::Column(body, ui::Fill(), kGap);
    const auto button = [&rows](const char* name, std::string_view key, std::string_view icon) {
        return ui::SecondaryButton(rows, name, key, ui::Sized(kWidth, kOptionRowSize.y), icon);
    };
    // Graphics is both the first button and the one selected on opening.
    dialog.defaultItemSelection = dialog.graphicsButton = button("Graphics", "GRAPHICS", "monitor");
    dialog.audioButton = button("Audio", "AUDIO", "speaker");
    dialog.controlsButton = button("Controls", "CONTROLS", "gamepad");
    dialog.languageButton = button("Language", "LANGUAGE", "globe");
}

void AddVideoPage(GameObject& canvas) {
    const auto [dialog, body] = AddPage<VideoOptionsDialog>(canvas, "GRAPHICS", RowsSize(5));
    // The rows here are not selectable either, so nothing on this page takes the selection and the
    // dialog moves the highlight itself.
    ui::PointerOnly(dialog.backButton);
    auto& rows = ui::Column(body, ui::Fill(), kGap);
    OptionRow<ScreenSetting>(rows, "SCREEN_MODE");
    OptionRow<AntiAliasingSetting>(rows, "ANTI_ALIASING");
    OptionRow<VsyncSetting>(rows, "VERTICAL_SYNC");
    OptionRow<ShowFPSSetting>(rows, "SHOW_FPS");
    Slider& scale = *OptionRow<RenderScaleSetting>(rows, "RENDER_SCALE").slider;
    // The slider counts whole steps, not fractions: if kSteps were 20, it would run from 10 to 20
    // for scales of 0.5 to 1.
    scale.minValue = kSmallestRenderScale * RenderScaleSetting::kSteps;
    scale.maxValue = RenderScaleSetting::kSteps;
    scale.wholeNumbers = true;
}

void AddAudioPage(GameObject& canvas) {
    const auto [dialog, body] = AddPage<AudioOptionsDialog>(canvas, "AUDIO", RowsSize(4));
    auto& rows = ui::Column(body, ui::Fill(), kGap);
    // The sliders here are selectable, so the page needs a first one to start from.
    dialog.defaultItemSelection = OptionRow<GlobalVolumeSetting>(rows, "MASTER_VOLUME", true).slider;
    OptionRow<EffectsVolumeSetting>(rows, "EFFECTS_VOLUME", true);
    OptionRow<MusicVolumeSetting>(rows, "MUSIC_VOLUME", true);
    OptionRow<UiVolumeSetting>(rows, "UI_VOLUME", true);
}

void AddControlsPage(GameObject& canvas) {
    // Room for two rows, 268, though there is one: the row takes 128 and the description 120,
    // which leaves 20 between them.
    const auto [dialog, body] = AddPage<ControlsOptionsDialog>(canvas, "CONTROLS", RowsSize(2));
    dialog.autoShotSetting = &OptionRow<AutoShotSetting>(ui::Column(body, ui::Fill()), "AUTO_SHOT", true);
    // DressRow has set nextButton by now. It alone stands for the row in the selection.
    dialog.defaultItemSelection = dialog.autoShotSetting->nextButton;
    // Left and right change the choice, so they must not also move the selection.
    ui::PointerOnly(dialog.autoShotSetting->previousButton);
    // Explicit links name every move: down goes to Back and up returns. Left and right have no
    // target, so they leave the selection where it is.
    dialog.defaultItemSelection->navigation = {.mode = SelectionLinks::Mode::Explicit, .down = dialog.backButton};
    dialog.backButton->navigation = {.mode = SelectionLinks::Mode::Explicit, .up = dialog.defaultItemSelection};
    ui::Paragraph(body, "AUTO_SHOT_DESCRIPTION", ui::BottomBand(0, 120, 36), ui::kBodyText, ui::kCenter, ui::kMuted);
}

void AddLanguagePage(GameObject& canvas) {
    using namespace LanguageConstants;
    // Each under its own name, whatever the current language.
    constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {english, "English"},
        {german, "Deutsch"},
        {french, "Français"},
        {dutch, "Nederlands"},
        {russian, "Русский"},
        {polish, "Polski"},
        {portuguese_brazilian, "Português (Brasil)"},
        {european_spanish, "Español (España)"},
        {latin_american_spanish, "Español (América)"},
        {japanese, "日本語"},
        {korean, "한국어"},
        {chinese_simplified, "简体中文"},
        {chinese_traditional, "繁體中文"}};
    constexpr float kCellWidth = 500;
    // Thirteen languages in three columns need five rows, the last with a single cell. The width
    // is 3 * 500 + 2 * 12 = 1524. A list of more than fifteen needs a higher row count here.
    const auto [dialog, body] =
        AddPage<LanguageOptionsDialog>(canvas, "LANGUAGE", RowsSize(5, 3 * kCellWidth + 2 * kGap));
    auto& grid = ui::Grid(body, ui::Fill(), 3, {kCellWidth, kOptionRowSize.y}, Vec2{kGap});
    // Every choice joins this one group, which ties the toggles together as a single pick.
    auto& group = grid.gameObject->Add<ToggleGroup>();
    for (const auto& [code, name] : kLanguages) {
        const auto choice = ui::Choice(grid, std::string(code), name, ui::Sized(kCellWidth, kOptionRowSize.y), &group);
        // The label is marked with the language of its own name, not the one in use, and the
        // toggle below gets the same code to apply when picked.
        choice.label->language = code;
        choice->gameObject->Add<LanguageToggle>().language = code;
    }
}

void AddFpsCounter(GameObject& canvas) {
    // An overlay and not a modal page: it has no backdrop, panel or Back button, as it is meant to
    // be seen during play.
    auto& dialog = ui::Overlay<FpsDialog>(canvas, "FpsDialog");
    dialog.canvasGroup = &ui::Group(dialog, "Counter", ui::At(ui::kBottomLeft, {12, 8}, {120, 40}), 0);
    dialog.fpsText =
        &ui::Outlined(ui::Value(dialog.canvasGroup, "", ui::Fill(), ui::kSmallText, ui::kMidLeft, ui::kGood));
}

}  // namespace

void AddOptionsScreens(GameObject& canvas) {
    // Goes first so that the option pages lie over the counter.
    AddFpsCounter(canvas);
    AddMainPage(canvas);
    AddVideoPage(canvas);
    AddAudioPage(canvas);
    AddControlsPage(canvas);
    AddLanguagePage(canvas);
}

}  // namespace game::content
