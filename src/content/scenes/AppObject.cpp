/*
 * Assembles the application object: the App component on the root, one child for each service,
 * then input, the advertisement card and the loading curtain. The builders create components and
 * hand them pointers to the widgets they drive, so the layout lives here and the behaviour in the
 * components.
 */
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "app/services/AdCard.h"
#include "app/services/AdsManager.h"
#include "app/services/AnalyticsManager.h"
#include "app/services/PlatformHelpers.h"
#include "app/sound/PostEffects.h"
#include "app/sound/SoundManagers.h"
#include "content/scenes/Scenes.h"
#include "content/screens/loading/LoadingScreens.h"
#include "content/screens/menus/MenuParts.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Widgets.h"

namespace game::content {
namespace {

// One below the curtain, so that a loading curtain covers an open advertisement.
constexpr int kAdOrder = ui::kCurtainOrder - 1;

void AddInput(GameObject& app) {
    using enum Control;
    auto& input = app.AddChild("InputManager").Add<InputManager>();
    // Four-way bindings list up, down, left, right. Further Bind calls add alternatives, so
    // keyboard and gamepad work side by side.
    input.movementInputAction.Bind(KeyW, KeyS, KeyA, KeyD)
        .Bind(KeyUp, KeyDown, KeyLeft, KeyRight)
        .Bind(PadLeftStick)
        .Bind(PadUp, PadDown, PadLeft, PadRight);
    input.submitInputAction.Bind(KeySpace).Bind(KeyEnter).Bind(PadSouth);
    input.cancelInputAction.Bind(KeyEscape).Bind(PadEast);
    input.pauseInputAction.Bind(KeyP).Bind(PadStart);
    input.skillsInputAction.Bind(KeyTab).Bind(PadNorth);
    input.attackInputAction.Bind(MouseLeft).Bind(PadRightTrigger);
    input.manualAimInputAction.Bind(MouseRight).Bind(PadLeftTrigger);
    input.aimInputAction.BindMousePosition().Bind(PadRightStick);
    input.reloadInputAction.Bind(KeyR).Bind(PadWest);
    input.releaseResourceInputAction.Bind(KeyF).Bind(PadRightStickPress);
    input.menuLeftInputAction.Bind(KeyQ).Bind(PadLeftShoulder);
    input.menuRightInputAction.Bind(KeyE).Bind(PadRightShoulder);
    // Beneath every screen, so it only gets the touches that no control wants.
    input.floatingJoystick = &ui::Joystick(ui::ScreenCanvas(input, "Joystick", ui::kJoystickOrder), ui::Fill());
}

void AddAdCard(GameObject& app) {
    auto& canvas = ui::ScreenCanvas(app, "Advertisement", kAdOrder);
    // The component sits on the canvas and only its child card is hidden, so AdCard itself stays
    // active while no advertisement shows.
    auto& ad = canvas.gameObject->Add<AdCard>();
    ad.card = ui::Hidden(ui::Node(canvas, "Card")).gameObject;
    ad.card->Add<SelectionScope>();
    menus::NightBackdrop(ad.card);
    auto& panel = ui::Panel(ad.card, ui::Centered({1100, 680}));
    ui::Heading(panel, "AD_TITLE", ui::TopBand(36, 90, 60), ui::kTitleText);
    ui::Paragraph(panel, "AD_PLACEHOLDER", ui::BottomBand(30, 150, 70), ui::kBodyText, ui::kCenter, ui::kMuted);
    auto& well = ui::Well(panel, ui::TopBand(146, 340, 48));
    ui::Glow(well, ui::Centered({520, 340}, {250, 0}), ui::kAmber.WithAlpha(0.45F));
    ui::Icon(well, "arrow", ui::Centered({84, 84}), ui::kMuted);
    ui::Icon(well, "menu_coin_pack", ui::Centered({290, 290}, {250, 0}));
    // Shared by the ring and the number, which keeps the countdown centred in the ring when either
    // is moved.
    const ui::Place dial = ui::Centered({240, 240}, {-250, 0});
    ad.progress = &ui::RadialBar(well, dial, ui::kAmber, 18);
    ad.countdown = &ui::Value(well, "", dial, 110);
    // A child of the card rather than of the panel, so it is anchored to the corner of the card
    // and not to that of the 1100 by 680 panel.
    ad.closeButton = ui::IconButton<Button>(ad.card, "CloseAd", "close",
                                            ui::At(ui::kTopRight, Vec2{-ui::kScreenMargin}, Vec2{ui::kTouchSize}));
}

}  // namespace

void BuildApp(GameObject& root) {
    root.Add<App>();
    root.AddChild("SoundManager").Add<SoundManager>();
    root.AddChild("PostProcessingManager").Add<PostProcessingManager>();
    root.AddChild("AdsManager").Add<AdsManager>();
    root.AddChild("AnalyticsManager").Add<AnalyticsManager>();
    root.AddChild("GiftManager").Add<GiftManager>();
    AddInput(root);
    AddAdCard(root);
    AddLoadingCurtain(root);
}

}  // namespace game::content
