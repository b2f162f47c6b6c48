/*
 * Builds the signs that ask for a price: one for each locked tile, in the world canvas, and a card
 * for a shrine, on the screen canvas. A tile prompt has two halves, hexagons that lie flat on the
 * tile's cover and a sign that leans towards the cameras. The sign holds both the regular content
 * and the "coming soon" pill, of which the pill starts hidden. MapChunkWidget and TotemWidget
 * receive pointers to the parts and drive them. Lengths given in world units are divided by
 * kWorldUiScale to become canvas units.
 */
#include "app/run/Helper.h"
#include "content/screens/hud/HudParts.h"
#include "screens/prompts/MapChunkWidget.h"
#include "screens/prompts/ResourceInfoWidget.h"
#include "screens/prompts/TotemOverlayDialog.h"
#include "screens/prompts/TotemStatsWidget.h"
#include "screens/prompts/TotemWidget.h"

namespace game::content {
namespace {

using namespace ui;

constexpr float kCoverTop = 0.36F;   // world units, with a little clearance
constexpr float kTileAcross = 8.6F;  // world units from corner to corner, inside the cover's rim

/// Fades a price out while it lies behind the HUD, where it would read as one of the counters.
class ClearOfHud : public Component {
public:
    ClearOfHud(CanvasGroup& faded, const MapChunkWidget& owner) : group(&faded), prompt(&owner) {}

    void OnLateFrame() override {
        // Position() is that of the sign, which carries this component, so the fade follows the
        // price and not the tile's middle.
        const Vec2 point = Helper::ConvertWorldPositionToCanvasAnchorPosition(Position());
        // While the unlock hint is showing, the sign stays fully visible even behind the HUD.
        group->alpha = prompt->unlockTextGameObject->ActiveSelf() ? 1 : ClearanceOfHud(point);
    }

private:
    CanvasGroup* group;
    const MapChunkWidget* prompt;
};

/// The hexagons that lie on the cover.
void AddTileHighlight(MapChunkWidget& widget) {
    // 8.6 / 0.014 gives about 614 canvas units.
    const float across = kTileAcross / kWorldUiScale;
    RectTransform& flat = Node(widget, "OnCover", Centered({across, across}, {0, kCoverTop / kWorldUiScale}));
    // Lays the hexagons flat. The height of 0.36 / 0.014, about 26 units, is set on the same node
    // but counted in its upright parent, so it still points up.
    flat.gameObject->SetLocalEuler({90, 0, 0});
    const auto hexagon = [](Parent parent, std::string_view icon, Color color) -> Image& {
        Image& image = Icon(parent, icon, Fill(), color);
        // Lets nearer things in the world cover the hexagon, so that it looks painted on the tile
        // and not laid over the scene.
        image.depthTest = DepthTest::LessEqual;
        return image;
    };
    widget.outline = &hexagon(flat, "hud_hexagon_glow", kFrost.WithAlpha(0));
    widget.hexOutline = Hidden(hexagon(flat, "hud_hexagon_rim", kFrost)).gameObject;
    widget.hexOutline->SetLocalScale(0.8F);
    // The fill starts at both alpha 0 and scale 0, so the widget has to raise both before it
    // shows.
    widget.progressImage = &Group(flat, "Fill", Fill(), 0);
    widget.progressObject = widget.progressImage->gameObject;
    widget.progressObject->SetLocalScale(0);
    hexagon(widget.progressImage, "hud_hexagon", Color::Hex(0xC8F4FF));
}

// The root is left upright, because the hexagons need a level frame and the heights a vertical
// one. The sign alone is turned to the cameras.
void BuildTilePrompt(GameObject& root) {
    Shape(root, Centered({0, 0}));
    auto& widget = root.Add<MapChunkWidget>();
    widget.canvasGroup = &root.Add<CanvasGroup>(0.F);
    AddTileHighlight(widget);

    RectTransform& sign = Node(root, "Sign", Centered({0, 0}, {0, (kCoverTop + 0.3F) / kWorldUiScale}));
    FaceCameras(*sign.gameObject);
    // The sign gets its own group for ClearOfHud to overwrite, so the root's alpha stays with the
    // widget.
    sign.gameObject->Add<ClearOfHud>(sign.gameObject->Add<CanvasGroup>(), widget);
    RectTransform& regular = Node(sign, "Regular", Centered({0, 0}));
    widget.regularChunkContent = regular.gameObject;
    Image& tag = Chip(regular, Centered({168, 76}));
    tag.outlineWidth = 3;
    tag.outlineColor = kSteel;
    Icon(tag, "padlock", Around(kTop, {0, 18}, {52, 52}));
    Icon(tag, "soul", At(kMidLeft, {16, 0}, {58, 58}));
    widget.priceText = &Value(tag, "", Inset(72, 6, 18, 6), 46);
    // ClearOfHud reads this same object's active state. At 82 below the tag's middle, a hint 64
    // high leaves 12 under a tag 76 high.
    widget.unlockTextGameObject = Hidden(HoldHint(regular, "HOLD_TO_UNLOCK", Centered({300, 64}, {0, -82}))).gameObject;

    widget.cannotAffordCanvasGroup = &Group(regular, "CannotAfford", Centered({230, 120}), 0);
    widget.cannotAffordRectTransform = &widget.cannotAffordCanvasGroup->Rect();
    Box(widget.cannotAffordCanvasGroup, Fill(), kBad.WithAlpha(0.75F), Image::kRound).softness = 14;

    LinearLayout& soon = Hidden(Pill(sign, Centered({300, 64})));
    PillLabel(soon, "TILE_COMING_SOON", 380, 32);
    widget.comingSoonChunkContent = soon.gameObject;
}

ResourceInfoWidget& AddPriceChip(Parent row, std::string_view icon) {
    auto& chip = Chip(row, Sized(136, 56)).gameObject->Add<ResourceInfoWidget>();
    chip.resourceImage = &Icon(chip, icon, At(kMidLeft, {12, 0}, {44, 44}));
    // The text starts at 56, just where the icon ends: 12 + 44.
    chip.amountText = &Value(chip, "", Inset(56, 4, 14, 4), 32, kCenter, kWhite);
    return chip;
}

/// Laid out at half size, for the fixed size of the unit's text.
TotemStatsWidget& AddRewardRow(Parent column) {
    auto& row = Well(column, Sized(480, 52)).gameObject->Add<TotemStatsWidget>();
    // 224 by 26 at scale 2 covers 448 by 52, which leaves 16 free at each end of the row. Text of
    // size 14 shows at 28.
    RectTransform& half = Node(row, "HalfSize", Centered({224, 26}));
    half.gameObject->SetLocalScale(2);
    row.statTitle = &Value(half, "", LeftBand(0, 160), 14, kMidLeft);
    row.statNumber = &Value(half, "", RightBand(0, 60), 16, kMidRight);
    return row;
}

void BuildShrineCard(GameObject& root) {
    auto& widget = root.Add<TotemWidget>();
    widget.rectTransform = &Shape(root, Centered({0, 0}));
    widget.canvasGroup = &root.Add<CanvasGroup>(0.F);

    // Beside the shrine, so that it hides neither the shrine nor the character in front of it.
    LinearLayout& card = FitHeight(Column(root, At(kMidLeft, {130, 60}, {528, 400}), 10));
    card.padding = {24, 22};
    Panel(card, Fill()).Rect().ignoreLayout = true;
    RectTransform& head = Node(card, "Head", Sized(480, 104));
    RectTransform& art = Node(head, "Art", LeftBand(0, 104));
    Box(art, Fill(), kNight, Image::kRound);
    widget.progressImage = &RadialBar(art, Fill(), kAmber, 9);
    widget.artImage = &Icon(art, "", Fill(18));
    // Starts 18 to the right of the art, which is 104 wide.
    widget.titleText = &Paragraph(head, "", Inset(122, 0, 0, 0), 38, kMidLeft, kAmber);
    widget.statCurrentInfo = {&AddRewardRow(card), &AddRewardRow(card)};

    // The chips take 4 to 60 from the top and the hint the last 60 of 130, with 10 between. Three
    // chips and two gaps are 3 * 136 + 2 * 12 = 432 wide, so they fit in 480. The hint is inside
    // this node, so hiding the price hides it too.
    RectTransform& price = Node(card, "Price", Sized(480, 130));
    widget.priceInfoGameObject = price.gameObject;
    LinearLayout& chips = Row(price, TopBand(4, 56), 12);
    widget.skullPrice = &AddPriceChip(chips, "soul");
    widget.woodPrice = &AddPriceChip(chips, "wood");
    widget.rockPrice = &AddPriceChip(chips, "stone");
    HoldHint(price, "HOLD_TO_UNLOCK", At(kBottom, {0, 0}, {300, 60}));
}

}  // namespace

void AddTilePrompts(GameObjectPool& worldPool) { worldPool.AddMembers("TilePrompt", 24, BuildTilePrompt); }

void AddShrineCards(GameObject& canvas) {
    auto& dialog = Overlay<TotemOverlayDialog>(canvas, "TotemOverlayDialog");
    dialog.pool = &dialog.gameObject->Add<GameObjectPool>();
    dialog.pool->AddMembers("ShrineCard", 1, BuildShrineCard);
}

}  // namespace game::content
