/*
 * Builds the character and gun pages of the pre-run dialog, and a separate overlay with a padlock
 * and a price. The two pages share a plan: AddPanels puts a panel on either side of a model
 * showcase, then AddTile runs once for each database entry to fill the left panel's grid. Both
 * helpers write through LoadoutPage, while the callers add what differs. Tiles are made from the
 * addresses of database entries, so those lists must not be reallocated while the pages live.
 */
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/PreRunPages.h"
#include "content/screens/menus/Showcases.h"
#include "content/widgets/Prompts.h"
#include "screens/prerun/GamePreparationLockedWidget.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareStages.h"
#include "screens/prerun/LoadoutOption.h"
#include "screens/prerun/LoadoutWidgets.h"

namespace game::content::menus {
using namespace ui;

namespace {
constexpr Vec2 kPanelSize{600, 748};
// The panels' inner edges fall at 320 on either side, which is just where the 640 wide model place
// ends.
constexpr float kPanelX = 620;
constexpr float kPanelY = 22;
const Place kModelPlace = Centered({640, 748}, {0, kPanelY});

// Builds one row for the pool that AddPanels makes. Its width is the panel's 600 less insets of 32
// on both sides.
void StatRow(GameObject& root) {
    Shape(root, Sized(536, 61));
    auto& row = root.Add<StatInfoWidget>();
    row.titleText = &Label(root, "", Inset(0, 0, 130, 23), kSmallText, kMidLeft, kMuted);
    // Ends 36 short of the right edge, which leaves a place for the upgrade icon, 28 wide.
    row.amountText = &Value(root, "", At(kTopRight, {-36, 0}, {96, 38}), 32, kMidRight);
    row.upgradeObj = Icon(root, "upgrade", At(kTopRight, {0, -5}, {28, 28}), kGood).gameObject;
    row.slider = &Meter(root, BottomBand(8, 13));
}

// Lets AddPanels return both panels at once; it sets both pointers, so callers use them without a
// check.
struct Sides {
    Image* left = nullptr;
    Image* right = nullptr;
};

/// Tiles go on the left panel. The right one gets the name, the statistics and the two buttons.
Sides AddPanels(Parent root, LoadoutPage& page, UIButton*& inspect, const std::string& kind) {
    const Sides sides{&Panel(root, Centered(kPanelSize, {-kPanelX, kPanelY})),
                      &Panel(root, Centered(kPanelSize, {kPanelX, kPanelY}))};
    auto& slide = root->Add<GamePrepStageAnimation>();
    slide.leftContent = &sides.left->Rect();
    slide.rightContent = &sides.right->Rect();

    page.displayName = &Heading(sides.right, "", TopBand(18, 68, 32));
    page.gameObjectPool = &Column(sides.right, Inset(32, 94, 32, 166), 0).gameObject->Add<GameObjectPool>();
    // Eight rows of 61 without gaps come to 488, exactly what the insets leave of the panel's 748
    // (748 - 94 - 166). More or taller rows need other insets.
    page.gameObjectPool->AddMembers("Stat", 8, StatRow);

    const Vec2 buttonSize{262, kTouchSize};
    // The kind goes into the buttons' names: "Gun" gives "InspectGunStats" and "EquipGun".
    const auto upgrade = SecondaryButton(sides.right, "Inspect" + kind + "Stats", "UPGRADE_STATS",
                                         At(kBottomLeft, {28, 26}, buttonSize));
    CornerPrompt(upgrade.body, &Actions().skillsInputAction);
    // A reference to the caller's pointer, so the button lands straight in the dialog's field for
    // that page.
    inspect = upgrade;
    const auto equip = SecondaryButton(sides.right, "Equip" + kind, "", At(kBottomRight, {-28, 26}, buttonSize));
    page.equipButton = equip;
    // The label starts empty and is handed to the page, since its words depend on the option
    // shown.
    page.equipTextDescription = equip.label;
    return sides;
}

// Makes the part of a tile that both pages share. It returns the option with the tile's body, so
// that the caller can add its own marks on top.
template <class Option>
std::pair<Option&, RectTransform&> AddTile(Parent grid, LoadoutPage& page, LoadoutItem item, float inset) {
    const auto tile = TileButton(grid, item.Name(), Sized(100, 100));
    tile->actsOnSubmit = false;  // submit is Next, or Buy
    auto& option = tile->gameObject->Add<Option>();
    option.item = item;
    option.button = tile;
    option.image = &Icon(tile.body, "", Fill(inset));
    option.selectedOutline = &Frame(tile.body, Fill(), kWhite, 4);
    option.lockedOutlineColor = kSteel;
    option.lockIcon = Icon(tile.body, "padlock", At(kBottomRight, {-7, 8}, {46, 46})).gameObject;
    // Keeps the order of the database list, as the callers add tiles while walking it.
    page.selectionOptions.push_back(&option);
    return {option, *tile.body};
}

void AddSkillCard(Parent panel, GamePrepareDialog& screen) {
    // Starts below the grid, which ends at 360, and ends at 426, above the well's top at 440.
    SectionTitle(panel, "SPECIAL_SKILL", 378);
    Image& well = Well(panel, BottomBand(26, 282, 26));
    auto& card = well.gameObject->Add<CharacterSpecialSkillWidget>();
    Image& disc = Box(well, At(kTopLeft, {18, -16}, {104, 104}), kSlate, Image::kRound);
    card.skillImage = &Icon(disc, "", Fill(10));
    card.lockedSprite = IconNamed("padlock");
    card.titleText = &Label(well, "", Inset(140, 16, 20, 162), 40, kMidLeft);
    card.descriptionText = &Paragraph(well, "", Inset(24, 130, 24, 12), 32, kTopLeft, kMuted);
    // Belongs to the dialog, not to the skill card's widget, though it sits on the card.
    screen.newBadge = &NewBadge(well, At(kTopRight, {-12, 16}, {110, 42}));
}
}  // namespace

void AddCharacterPage(Parent parent, GamePrepareDialog& screen) {
    screen.characterSelectionOptions = Hidden(SafeFrame(parent, "CharacterOptions")).gameObject;
    // The page is left active inside its hidden holder, so showing the holder is enough. The gun
    // page hides both levels.
    GameObject& root = *Node(screen.characterSelectionOptions, "CharacterPage").gameObject;
    auto& page = root.Add<GamePrepareCharacterSelection>();
    screen.characterSelection = &page;
    page.characterModelSetter = &CharacterShowcase(root, kModelPlace);
    const Sides sides = AddPanels(root, page, screen.inspectCharacterStatsButton, "Character");

    // Two rows of 154 with a gap of 20 take 328 of the band's 330, so four columns have room for
    // eight characters.
    GridLayout& grid = Grid(sides.left, TopBand(30, 330), 4, {kTouchSize, 154}, {16, 20});
    for (const CharacterConfig& character : App::Database->characters) {
        auto [option, body] = AddTile<GamePrepareCharacterSelectionOption>(grid, page, &character, 5);
        // Drawn 3 outside the tile's edge, so it does not cover the selection outline. The label
        // is hidden too, by NewBadge.
        option.newBadge = Hidden(Frame(body, Fill(-3), kGood, 5)).gameObject;
        option.newLabel = &NewBadge(body, At(kTop, {0, 14}, {100, 38}));
    }
    AddSkillCard(sides.left, screen);
}

void AddGunPage(Parent parent, GamePrepareDialog& screen) {
    screen.weaponSelectionOptions = Hidden(SafeFrame(parent, "GunOptions")).gameObject;
    GameObject& root = *Hidden(Node(screen.weaponSelectionOptions, "GunPage")).gameObject;
    auto& page = root.Add<GamePrepareWeaponSelection>();
    screen.weaponSelection = &page;
    page.gunModelSetter = &GunShowcase(root, kModelPlace);
    const Sides sides = AddPanels(root, page, screen.inspectGunStatsButton, "Gun");

    // Three rows of 146 with gaps of 22 take 482 of 486, so two columns have room for six guns.
    GridLayout& grid = Grid(sides.left, TopBand(32, 486), 2, {256, 146}, {28, 22});
    for (const GunConfig& gun : App::Database->guns) {
        auto [option, body] = AddTile<GamePrepareWeaponSelectionOption>(grid, page, &gun, 8);
        option.weaponPrefab = Hidden(Glow(body, Fill(4), kAmber.WithAlpha(0.45F))).gameObject;
        // AddTile adds a picture, an outline and a lock, and the glow comes fourth, so size minus
        // 4 is the picture's place. The number must change if AddTile gains or loses a child of
        // the body.
        option.weaponPrefab->SetSiblingIndex(body.gameObject->Children().size() - 4);  // behind the picture
    }
    page.gunDescription = &Paragraph(Well(sides.left, BottomBand(26, 180, 26)), "", Fill(20), 30, kCenter, kCream);
}

void AddLockOverlay(Parent parent, GamePrepareDialog& screen) {
    screen.lockHolder = Hidden(SafeFrame(parent, "LockHolder")).gameObject;
    GameObject& root = *Hidden(Node(screen.lockHolder, "Locked", Centered({400, 420}, {0, -40}))).gameObject;
    auto& overlay = root.Add<GamePreparationLockedWidget>();
    overlay.backgroundCanvasGroup = &Group(root, "Shade", Centered({380, 420}));
    Box(overlay.backgroundCanvasGroup, Fill(), kBlack, Image::kRound).softness = 120;
    // The same node as the canvas group, so the shade can be scaled and faded together. It is
    // apart from the padlock and the price.
    overlay.background = &overlay.backgroundCanvasGroup->Rect();
    overlay.padlockAnimation = &Padlock(root, kCenter, {0, -10}, 180, Opened::Vanishes);
    overlay.priceCanvasGroup = &Group(root, "Price", At(kBottom, {0, 4}, {250, 84}));
    Chip(overlay.priceCanvasGroup, Fill());
    overlay.priceText = Price(overlay.priceCanvasGroup, Fill(), 48).amount;
    screen.gamePreparationLockedWidget = &overlay;
}

}  // namespace game::content::menus
