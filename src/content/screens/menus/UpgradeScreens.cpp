/*
 * Builds the character and weapon upgrade dialogs. AddCommonParts lays out what they share, namely
 * the backdrop, a panel with a pool of stat rows, the header with its purse, and the Back and buy
 * buttons, then returns the frame in which AddUpgradeScreens places the item's live picture and
 * title. StatRow builds one member of the pool and stores its pieces in the row's widget, which
 * later chooses what to show. Several pieces of a row overlap on purpose, as they stand for
 * different states.
 */
#include "app/input/InputManager.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/PreRunPages.h"
#include "content/screens/menus/Showcases.h"
#include "content/widgets/Prompts.h"
#include "screens/stats/StatsDialog.h"
#include "screens/stats/UpgradableStatWidget.h"

namespace game::content::menus {
using namespace ui;

namespace {
constexpr float kItemX = -510;  // the middle of the model's column

// No control here takes the selection: the screen itself moves between the rows, and buys on submit.
void StatRow(GameObject& root) {
    // The panel is 988 wide with 12 of padding on each side, which leaves 964 for a row of 956.
    Shape(root, Sized(956, kTouchSize));
    auto& row = root.Add<UpgradableStatWidget>();
    const auto tile = PointerOnly(TileButton(root, "Stat", Fill()));
    row.button = tile;
    RectTransform& body = *tile.body;

    // Comes first in the body so that the wash lies behind the texts and bars. The frame is its
    // child, so one switch shows both.
    Image& mark = Box(body, Fill(), kAmber.WithAlpha(0.16F), kControlRadius);
    Frame(mark, Fill(), kAmber);
    row.selectedBackgroundObj = mark.gameObject;
    row.titleText = &Label(body, "", At(kTopLeft, {26, -18}, {370, 50}), 34, kMidLeft);
    row.currentStatValueText = &Value(body, "", At(kTopLeft, {400, -18}, {150, 50}), 32, kMidRight, kMuted);

    // The track and both meters share this place. It ends at 26 + 622 = 648, in line with the
    // right edge of the increase amount, 552 + 96.
    const Place bar = At(kBottomLeft, {26, 24}, {622, 22});
    Box(body, bar, kNight, Image::kRound);
    // Holds the green meter and the green amount, so that the preview of the next level fades as
    // one.
    row.progressIncreaseCanvasGroup = &Group(body, "NextLevel");
    row.increaseSlider = &Meter(row.progressIncreaseCanvasGroup, bar, kGood, false);
    row.increaseAmountText =
        &Value(row.progressIncreaseCanvasGroup, "", At(kTopLeft, {552, -18}, {96, 50}), 32, kMidRight, kGood);
    // Must come after the green meter, which it covers up to the current value. With 40% now and
    // 55% next, green shows only from 40 to 55.
    row.slider = &Meter(body, bar, kAmber, false);

    Image& level = Well(body, At(kMidRight, {-176, 0}, {108, 56}));
    row.statLevelInProgressObj = level.gameObject;
    row.upgradesProgressText = &Value(level, "", Fill(4), 30);
    // Reaches from 26 to 284 off the right edge, over the room of both the level (176 to 284) and
    // the price (12 to 168), so it stands in place of them. The dash for a fixed stat is centred
    // at 155, the middle of the same stretch.
    Image& maxed = Box(body, At(kMidRight, {-26, 0}, {258, 56}), kGood, Image::kRound);
    row.statLevelMaxedObj = maxed.gameObject;
    Label(maxed, "STAT_MAXED", Inset(16, 2, 16, 2), 32, kCenter, kNight);
    row.statFixedObj = Box(body, Around(kMidRight, {-155, 0}, {44, 6}), kSteel, Image::kRound).gameObject;
    // A node round the coin and the amount, so that both are switched together.
    row.priceObject = Node(body, "Price", At(kMidRight, {-12, 0}, {156, 60})).gameObject;
    row.priceText = Price(row.priceObject, Fill(), 36).amount;
}

/// Returns the frame in which the item is to be shown.
RectTransform& AddCommonParts(StatsDialog& screen, std::string_view title, const std::string& kind) {
    NightBackdrop(screen);
    RectTransform& frame = SafeFrame(screen, "Middle");
    // Eight rows that a finger can hit take the whole height, so the title and the purse stand beside them.
    Image& panel = Panel(frame, Centered({988, 1060}, {450, 0}));
    screen.statPool = &Column(panel, Fill(12), 3, kCenter).gameObject->Add<GameObjectPool>();
    // Eight rows with gaps of 3 inside 1060 - 24 = 1036 leave (1036 - 21) / 8, or nearly 127, for
    // each row's height. A ninth would not fit at this size.
    screen.statPool->AddMembers("Row", 8, StatRow);

    // AddPurse uses the top right corner of its parent, so this narrower header keeps the purse to
    // the left of the panel.
    RectTransform& header = Node(frame, "Header", At(kTopLeft, {0, 0}, {930, 150}));
    Heading(header, title, At(kTopLeft, {kScreenMargin, -26}, {550, 96}), 64, kMidLeft);
    const Purse purse = AddPurse(header);
    screen.coinsText = purse.amount;
    screen.coinsImage = purse.coin;
    // The kind goes into the names because both dialogs get the same buttons.
    screen.backButton = BackButton(frame, kind + "StatsBack");
    const auto buy = PointerOnly(MainButton(frame, kind + "StatsUpgrade", "UPGRADE_STATS",
                                            At(kBottomLeft, {448, 24}, {412, kTouchSize}), "upgrade"));
    screen.unlockButton = buy;
    screen.unlockButtonCantAffordCanvasGroup = &RefusalFlash(buy.body);
    CornerPrompt(buy.body, &Actions().submitInputAction);
    return frame;
}

Text& ItemTitle(Parent frame) { return Heading(frame, "", Centered({800, 76}, {kItemX, 356}), 58); }
}  // namespace

void AddUpgradeScreens(GameObject& canvas) {
    auto& character = Modal<CharacterStatsDialog>(canvas, "CharacterStatsDialog");
    RectTransform& characterFrame = AddCommonParts(character, "HERO_UPGRADES", "Character");
    character.characterModelSetter = &CharacterShowcase(characterFrame, Centered({700, 720}, {kItemX, -16}));
    character.characterTitle = &ItemTitle(characterFrame);

    auto& gun = Modal<WeaponStatsDialog>(canvas, "WeaponStatsDialog");
    RectTransform& gunFrame = AddCommonParts(gun, "WEAPON_UPGRADES", "Gun");
    // This picture ends at 50 - 320 = -270, where the character's reaches down to -376, to make
    // room for the description. The plate's top is at -232, so it is added later and covers the
    // picture's lowest 38.
    gun.gunModelSetter = &GunShowcase(gunFrame, Centered({700, 640}, {kItemX, 50}));
    gun.weaponTitle = &ItemTitle(gunFrame);
    Image& plate = Panel(gunFrame, Centered({820, 128}, {kItemX, -296}));
    gun.weaponDescriptionText = &Paragraph(plate, "", Inset(28, 12, 28, 12), 30);
}

}  // namespace game::content::menus
