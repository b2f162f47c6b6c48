/*
 * Builds the main page of the pre-run dialog, with a camp scene between cards for the chosen hero
 * and weapon, and the shop page with its one coin pack. The cards subscribe to events of
 * screen.characterSelection and screen.weaponSelection, so the character and gun pages must be
 * built before AddMainPage runs. Pictures and names stay blank until those events fire. The shop
 * page needs none of this and can be built in any order.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/PreRunPages.h"
#include "content/screens/menus/Showcases.h"
#include "content/widgets/Prompts.h"
#include "screens/home/HomeDialog.h"
#include "screens/options/MainOptionsDialog.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareStages.h"
#include "screens/prerun/ResourceItem.h"

namespace game::content::menus {
using namespace ui;

namespace {
constexpr int kFreePackCoins = 100;

/// Names one half of the loadout, whatever is chosen.
template <class Config>
RectTransform& LoadoutCard(Parent parent, std::string_view caption, float x, Event<const Config*>& chosen) {
    Image& panel = Panel(parent, Centered({360, 400}, {x, 60}));
    Label(panel, caption, TopBand(18, 44, 20), 30, kCenter, kMuted);
    Image& well = Well(panel, Inset(24, 72, 24, 92));
    Glow(well, Fill(), kAmber.WithAlpha(0.25F));
    Image* picture = &Icon(well, "", Fill(14));
    Text* name = &Heading(panel, "", BottomBand(18, 62, 20), 44);
    // Captures the pointers by value because the handler outlives this call. Both widgets sit in
    // the same panel, so the picture can stand as owner for the two. The event must carry a real
    // config, as it is read unchecked.
    chosen.Subscribe(picture, [picture, name](const Config* config) {
        picture->sprite = config->icon;
        name->SetKey(config->displayName);
    });
    return panel.Rect();
}

/// The title screen passes too quickly to be the only way to the options and out of the game.
void AddSystemButtons(Parent page, GamePrepareDialog& screen) {
    const auto place = [](float x) { return At(kTopLeft, {kScreenMargin + x, -24}, Vec2{kTouchSize}); };
    IconButton(page, "Quit", "power", place(0))->OnClick.Subscribe(&screen, [&screen] {
        // Clicks do nothing while the dialog is not taking input, so quitting cannot cut into a
        // change of screen.
        if (screen.TakesInput()) HomeDialog::QuitClick();
    });
    IconButton(page, "Options", "gear", place(kTouchSize + 24))->OnClick.Subscribe(&screen, [&screen] {
        if (screen.TakesInput()) App::UIManager()->ForwardDialog<MainOptionsDialog>(&screen);
    });
    screen.OnOpened.Subscribe(&screen, [&screen] {
        // Opening on another page leaves its selection alone. The button is read when the dialog
        // opens, not when this is subscribed.
        if (screen.mainSelectionOptions->ActiveInHierarchy()) screen.startGameButton->Select();
    });
}
}  // namespace

void AddMainPage(Parent parent, GamePrepareDialog& screen) {
    // The outer node carries the visibility; the page inside it is a frame of fixed size.
    screen.mainSelectionOptions = Hidden(Node(parent, "MainOptions")).gameObject;
    GameObject& root = *SafeFrame(screen.mainSelectionOptions, "MainPage").gameObject;
    screen.mainSelection = &root.Add<GamePrepareMain>();
    screen.mainSelection->characterModelSetter = &CampShowcase(root, Centered({1160, 680}, {0, 90}));

    auto& slide = root.Add<GamePrepStageAnimation>();
    slide.leftContent = &LoadoutCard(root, "YOUR_HERO", -740, screen.characterSelection->OnCharacterSelected);
    slide.rightContent = &LoadoutCard(root, "YOUR_WEAPON", 740, screen.weaponSelection->OnGunSelected);

    const auto start = MainButton(root, "StartGame", "START_GAME", Centered({560, 132}, {0, -272}), "play");
    start.label->fontSize = kHeadingText;
    CornerPrompt(start.body, &Actions().submitInputAction);
    screen.startGameButton = start;
    // Hung from the outer node, not from the frame, so the buttons keep to that node's corner and
    // take no part in the cards' slide.
    AddSystemButtons(screen.mainSelectionOptions, screen);
}

void AddShopPage(Parent parent, GamePrepareDialog& screen) {
    GameObject& root = *Hidden(SafeFrame(parent, "ShopPage")).gameObject;
    screen.shopSelection = &root.Add<GamePrepareShopSelection>();

    Image& panel = Panel(root, Centered({680, 730}, {0, 30}));
    auto& pack = panel.gameObject->Add<ResourceItem>();
    pack.skuID = "free_coins";
    Heading(panel, "COIN_PACK", TopBand(22, 70, 32));
    Image& well = Well(panel, TopBand(104, 370, 32));
    Glow(well, Fill(-10), kAmber.WithAlpha(0.5F));
    Icon(well, "menu_coin_pack", At(kTop, {0, -4}, {290, 290}));
    // Each entry holds x, y and size: the first is a sparkle of 54 at (-190, 90). Vec2(spark)
    // drops the size.
    for (const Vec3& spark : {Vec3{-190, 90, 54}, {180, 120, 40}, {215, 10, 28}, {-225, -10, 30}}) {
        Icon(well, "sparkle", Centered({spark.z, spark.z}, Vec2(spark)), kCream);
    }
    pack.quantity = Price(well, BottomBand(8, 84), 62).amount;
    // Sets the printed figure only; the pack itself is identified by skuID.
    pack.quantity->SetNumber(kFreePackCoins);
    Paragraph(panel, "COIN_PACK_DESCRIPTION", BottomBand(172, 76, 40), 30, kCenter, kMuted);

    // A plain button: the pack reports its own click.
    const auto buy = MainButton<Button>(panel, "FreeCoins", "", At(kBottom, {0, 30}, {440, kTouchSize}), "play_ad");
    CornerPrompt(buy.body, &Actions().submitInputAction);
    pack.button = buy;
    // The button's empty label and its icon go to the pack, which can then show a price or the ad
    // sign.
    pack.priceText = buy.label;
    pack.iconAdsPrice = buy.icon;
}

}  // namespace game::content::menus
