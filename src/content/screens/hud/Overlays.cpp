/*
 * Builds what is drawn over a run: node icons and health bars, the rims and arrow of a hit, and
 * the crosshair. The builders make the nodes, set their starting look and hand pointers to a
 * dialog or widget, which drives them from then on. Node icons and bars are members of one pool
 * that their dialog holds. The icons also carry a component that fades them by their place on the
 * screen.
 */
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/HudParts.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/feedback/DamageDialog.h"
#include "screens/feedback/MouseCursorDialog.h"
#include "screens/worldwidgets/ResourceHealthInfo.h"
#include "screens/worldwidgets/ResourceInfoOverlayDialog.h"
#include "screens/worldwidgets/ResourceTypeHoverInfo.h"

namespace game::content {
namespace {

using namespace ui;

/// Fades a node's icon out behind the HUD, where it would read as one of the counters.
class IconClearOfHud : public Component {
public:
    IconClearOfHud(CanvasGroup& faded, const RectTransform& placed) : group(&faded), icon(&placed) {}

    // Sets the alpha outright, so nothing else may drive this group. The position has to be
    // measured from the middle of the screen canvas, as ClearanceOfHud expects.
    void OnLateFrame() override { group->alpha = ClearanceOfHud(icon->AnchoredPosition()); }

private:
    CanvasGroup* group;
    const RectTransform* icon;
};

void BuildNodeHealth(GameObject& root) {
    Shape(root, Centered({0, 0}));
    auto& widget = root.Add<ResourceHealthInfo>();
    widget.highlighter = &root.AddChild("Highlighter");
    // The widget scales it by 40 to 60.
    widget.highlighter->Add<Decal>(SpriteShape::Ring, Vec2{0.046F, 0.046F}, kCream.WithAlpha(0.75F)).thickness = 0.09F;

    widget.topMargin = 390;  // the clock, and the damage number over the bar
    widget.canvasGroup = &Group(root, "Bar", Centered({184, 44}), 0);
    widget.healthInfoRectTransform = &widget.canvasGroup->Rect();
    Image& track = Box(widget.canvasGroup, Fill(), kNavy, Image::kRound);
    track.shadowColor = kNight.WithAlpha(0.4F);
    // Made before the ember bar, so that it lies under it and shows where it is longer. Both need
    // the same inset and fill direction, or their ends would not line up.
    widget.progressGhostImage = &Box(track, Fill(5), kCream, Image::kRound);
    widget.progressImage = &Box(track, Fill(5), kEmber, Image::kRound);
    widget.progressImage->gradient = kWhite.Scaled(0.8F);
    widget.progressGhostImage->fill = widget.progressImage->fill = Image::Fill::FromLeft;
    widget.healthInfoText = &WorldText(track, "", Fill(), 30);

    // A node without size on the bar's top edge. Its scale of 2 enlarges what hangs under it, so
    // the 70 by 36 number shows at 140 by 72, but its own offset of 20 is not doubled.
    RectTransform& above = Node(widget.canvasGroup, "Above", Around(kTop, {0, 20}, {0, 0}));
    above.gameObject->SetLocalScale(2);
    widget.damageTextCanvasGroup = &Group(above, "Damage", Centered({70, 36}), 0);
    widget.damageTextRect = &widget.damageTextCanvasGroup->Rect();
    widget.damageText = &WorldText(widget.damageTextCanvasGroup, "", Fill(), 25);
}

void BuildNodeIcon(GameObject& root) {
    auto& widget = root.Add<ResourceTypeHoverInfo>();
    widget.rectTransform = &Shape(root, Centered({62, 62}));
    widget.canvasGroup = &root.Add<CanvasGroup>(0.F);
    // A group apart from the root's: the widget holds the root's alpha, while IconClearOfHud
    // overwrites this one.
    CanvasGroup& face = Group(root, "Face");
    root.Add<IconClearOfHud>(face, *widget.rectTransform);
    Image& disc = Box(face, Fill(), kSlate, Image::kRound);
    disc.outlineWidth = 3;
    disc.outlineColor = kCream;
    widget.resourceImage = &Icon(face, "wood", Fill(9));
}

void AddNodeOverlay(GameObject& canvas) {
    auto& dialog = Overlay<ResourceInfoOverlayDialog>(canvas, "ResourceInfoOverlayDialog");
    dialog.pool = &dialog.gameObject->Add<GameObjectPool>();
    dialog.pool->AddMembers("NodeIcon", 24, BuildNodeIcon);
    dialog.pool->AddMembers("NodeHealth", 3, BuildNodeHealth);
}

// Starts unseen, and stretches to the screen's shape so that the rim meets all four edges.
Image& ScreenRim(Parent parent, std::string_view picture, Color color) {
    Image& rim = Icon(parent, picture, Fill(), color.WithAlpha(0));
    rim.preserveAspect = false;
    return rim;
}

void AddDamageOverlay(GameObject& canvas) {
    auto& dialog = Overlay<DamageDialog>(canvas, "DamageDialog");
    dialog.frostImage = &ScreenRim(dialog, "hud_frost", kWhite);
    dialog.damageOutlineImage = &ScreenRim(dialog, "hud_vignette", Color::Hex(0xE01E1E));
    // A pivot without size in the middle of the screen. The arrow sits 150 to its right, so
    // turning the pivot swings the arrow round the centre.
    dialog.damageDirectionRect = &Node(dialog, "Direction", Centered({0, 0}));
    dialog.damageDirectionImage =
        &Icon(dialog.damageDirectionRect, "hud_hit_arrow", Centered({84, 84}, {150, 0}), kWhite.WithAlpha(0));
}

// The direction picks the long side: {0, 1} gives an arm 5.5 wide and 12 high, {1, 0} one 12 wide
// and 5.5 high. It must be a unit vector along one axis, or the distance from the middle changes
// with it.
Image& CrosshairArm(Parent crosshair, Vec2 outward) {
    const Vec2 size = outward.x != 0 ? Vec2{12, 5.5F} : Vec2{5.5F, 12};
    Image& arm = Box(crosshair, Centered(size, outward * MouseCursorDialog::kArmDistance), kWhite, 2);
    arm.outlineWidth = 0.9F;
    arm.outlineColor = kNight;
    return arm;
}

}  // namespace

void AddMouseCursor(GameObject& canvas) {
    auto& dialog = Overlay<MouseCursorDialog>(canvas, "MouseCursorDialog");
    dialog.damageColor = kBad;
    dialog.enemytargetingCursor = &Hidden(Node(dialog, "Crosshair", Centered({0, 0})));
    RectTransform& arms = Node(dialog.enemytargetingCursor, "Arms", Centered({0, 0}));
    // Enlarges the arms and their distance from the middle alike, so an arm of 12 by 5.5 shows at
    // 24 by 11.
    arms.gameObject->SetLocalScale(2);
    dialog.up = &CrosshairArm(arms, {0, 1});
    dialog.down = &CrosshairArm(arms, {0, -1});
    dialog.left = &CrosshairArm(arms, {-1, 0});
    dialog.right = &CrosshairArm(arms, {1, 0});
}

void AddWorldOverlays(GameObject& canvas) {
    AddNodeOverlay(canvas);
    AddShrineCards(canvas);
}

// Brings the crosshair along, so a scene that calls this needs no call of its own to
// AddMouseCursor; that would add a second dialog.
void AddRunOverlays(GameObject& canvas) {
    AddDamageOverlay(canvas);
    AddMouseCursor(canvas);
    AddBanners(canvas);
}

}  // namespace game::content
