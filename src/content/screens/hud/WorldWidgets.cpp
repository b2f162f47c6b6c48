/*
 * Builds the canvas that stands in the world, with one pool for what pops up there: tile prompts,
 * gains, drops, timers and damage numbers. Each Build function shapes one member's root, adds its
 * widget and gives that widget pointers to its parts. AddWorldDialog creates the pool, registers
 * the builders under a name and a count, and hands the pool to the dialog. The reload ring is
 * single and stays outside the pool. Sizes are in canvas units, so a member's own scale multiplies
 * with that of the canvas.
 */
#include "app/input/InputManager.h"
#include "combat/enemies/feedback/EnemyDamageTextGroup.h"
#include "combat/enemies/feedback/EnemyDropResourceInfo.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/HudParts.h"
#include "screens/feedback/DamageFloatingInfo.h"
#include "screens/feedback/DamageSpreadInfoWidget.h"
#include "screens/feedback/ReloadingFloatingWidget.h"
#include "screens/worldwidgets/ChestOpenInfoWidget.h"
#include "screens/worldwidgets/PickupTimerWidget.h"
#include "screens/worldwidgets/ResourceFloatingInfo.h"
#include "screens/worldwidgets/ResourceGrappleInfoWidget.h"
#include "screens/worldwidgets/ResourceInteractionInfoWidget.h"
#include "screens/worldwidgets/WorldDialog.h"

namespace game::content {
namespace {

using namespace ui;

/// What rises over enemies is laid out small, as its rise is given in units, and enlarged for the far night camera.
constexpr float kNightScale = 2.4F;
constexpr int kNumbersPerEnemy = 4;

// Leaning and scaling the root carries over to all its children, so the builders lay out their
// parts as if flat. At 2.4, text of size 24 shows at 57.6 canvas units, about 0.8 world units.
void ShapeFacingCameras(GameObject& root, Vec2 size, float scale = 1) {
    Shape(root, Centered(size));
    FaceCameras(root);
    root.SetLocalScale(scale);
}

/// Gives a rising widget its frame and its moving content.
void AddRisingParts(RisingWidget& widget, Parent parent, Vec2 size) {
    // Two nodes, one inside the other, so that a widget can fade and place the frame while it
    // moves the content within it.
    widget.canvasGroup = &Group(parent, "Frame", Centered(size));
    widget.rectTransform = &widget.canvasGroup->Rect();
    widget.content = &Node(widget.canvasGroup, "Content", Centered(size));
}

// A whole group is the pool's member, not a single number, so one enemy's numbers stay together.
// With 40 groups of four there are 160 numbers.
void BuildDamageGroup(GameObject& root) {
    ShapeFacingCameras(root, {0, 0}, kNightScale);
    auto& group = root.Add<EnemyDamageTextGroup>();
    for (int i = 0; i < kNumbersPerEnemy; ++i) {
        // Each number starts hidden, and its widget sits on that same hidden node. The list below
        // keeps plain pointers, which hold because the numbers are children of the group's root.
        auto& number = Hidden(Node(root, "Number", Centered({0, 0}))).gameObject->Add<DamageFloatingInfo>();
        AddRisingParts(number, number, {100, 36});
        number.damageText = &WorldText(number.content, "", Fill(), 24);
        group.damageFloatingInfos.push_back(&number);
    }
}

void BuildSpreadIcon(GameObject& root) {
    ShapeFacingCameras(root, {0, 0}, kNightScale);
    auto& widget = root.Add<DamageSpreadInfoWidget>();
    AddRisingParts(widget, root, {30, 30});
    // Both pictures are looked up once here, so the widget can switch its single image between
    // fire and frost.
    widget.fire = IconNamed("hud_flame");
    widget.frost = IconNamed("hud_snowflake");
    widget.image = &Icon(widget.content, "", Fill());
}

void BuildDropIcon(GameObject& root) {
    ShapeFacingCameras(root, {0, 0}, kNightScale);
    auto& widget = root.Add<EnemyDropResourceInfo>();
    widget.canvasGroup = &Group(root, "Content", Centered({28, 28}));
    // One node serves as both the faded group and the moved content here, unlike the frame and
    // content of the rising widgets.
    widget.content = &widget.canvasGroup->Rect();
    widget.resourceImage = &Icon(widget.content, "", Fill());
}

void BuildGainText(GameObject& root) {
    ShapeFacingCameras(root, {0, 0});
    auto& widget = root.Add<ResourceFloatingInfo>();
    widget.canvasGroup = &Group(root, "Scaler", Centered({124, 60}));
    widget.scalerRectTransform = &widget.canvasGroup->Rect();
    // The number's band of 66 and the icon's of 58 add up to the group's 124, so changing one
    // means changing the other.
    widget.amountText = &WorldText(widget.canvasGroup, "", LeftBand(0, 66), 46);
    widget.materialImage = &Icon(widget.canvasGroup, "", RightBand(0, 58));
}

void BuildCarryLimitNotice(GameObject& root) {
    Shape(root, Centered({0, 0}));
    auto& widget = root.Add<ResourceGrappleInfoWidget>();
    widget.canvasGroup = &Group(root, "Content", Centered({520, 54}));
    widget.rectTransformContent = &widget.canvasGroup->Rect();
    Outlined(Label(widget.canvasGroup, "CARRY_LIMIT_REACHED", Fill(), 36, kCenter, kAmber));
}

void BuildDropPrompt(GameObject& root) {
    Shape(root, Centered({0, 0}));
    auto& widget = root.Add<ResourceInteractionInfoWidget>();
    // A point 80 above the root without size of its own. The pill is fitted to its content, so its
    // width follows the translated label up to the limit of 240.
    widget.canvasGroup = &Group(root, "Text", Centered({0, 0}, {0, 80}));
    widget.textRectTransform = &widget.canvasGroup->Rect();
    LinearLayout& pill = Pill(widget.canvasGroup, Sized(200, 58));
    Prompt(pill, &Actions().submitInputAction, Sized(58, 42), "hud_collect");
    PillLabel(pill, "GRAB_RESOURCE", 240);
}

void BuildPickupTimer(GameObject& root) {
    ShapeFacingCameras(root, {84, 44}, 1.3F);
    auto& widget = root.Add<PickupTimerWidget>();
    // The group is on the root, so the chip and its text start unseen and fade as one.
    widget.canvasGroup = &root.Add<CanvasGroup>(0.F);
    widget.text = &Value(Chip(root, Centered({84, 44}, {0, 26})), "", Fill(2), 30);  // clear of the pickup
}

/// A ring on a dark disc, round an icon. Returns the ring.
Image& ProgressDisc(Parent parent, std::string_view icon, Color color) {
    // The disc reaches 5 beyond the ring on every side. The icon's inset of 16 clears the ring's 9
    // by 7, so in a ring of 76 the icon is 44 across.
    Chip(parent, Fill(-5));
    Icon(parent, icon, Fill(16));
    return RadialBar(parent, Fill(), color, 9);
}

void BuildChestRing(GameObject& root) {
    ShapeFacingCameras(root, {76, 76});
    root.Add<ChestOpenInfoWidget>().image = &ProgressDisc(root, "hud_collect", kAmber);
}

void AddReloadRing(Parent canvas) {
    auto& widget = Node(canvas, "ReloadRing").gameObject->Add<ReloadingFloatingWidget>();
    ShapeFacingCameras(*widget.gameObject, {64, 64}, 1.2F);
    widget.offset = {0, 3.1F, 0};
    // The widget is on the outer node and switches this inner one, so the ring can be hidden
    // without hiding its own widget.
    widget.reloadProgressObject = Hidden(Node(widget, "Ring")).gameObject;
    widget.reloadProgressImage = &ProgressDisc(widget.reloadProgressObject, "hud_bullet", kCream);
}

}  // namespace

WorldDialog& AddWorldDialog(GameObject& parent) {
    Canvas& canvas = WorldCanvas(parent, "WorldDialog", kWorldUiScale);
    auto& dialog = canvas.gameObject->Add<WorldDialog>();
    // The pool has its own node under the canvas, beside the reload ring. It must exist before
    // AddTilePrompts, which adds its members to it.
    auto& pool = Node(canvas, "Pool", Centered({0, 0})).gameObject->Add<GameObjectPool>();
    dialog.floatingTextPool = &pool;
    AddTilePrompts(pool);
    pool.AddMembers("GainText", 10, BuildGainText);
    pool.AddMembers("DropPrompt", 1, BuildDropPrompt);
    pool.AddMembers("CarryLimitNotice", 1, BuildCarryLimitNotice);
    pool.AddMembers("PickupTimer", 2, BuildPickupTimer);
    pool.AddMembers("ChestRing", 1, BuildChestRing);
    pool.AddMembers("DropIcon", 6, BuildDropIcon);
    pool.AddMembers("SpreadIcon", 8, BuildSpreadIcon);
    // One member is one enemy's group of numbers, so this count limits enemies and not single
    // hits.
    pool.AddMembers("DamageNumbers", 40, BuildDamageGroup);
    AddReloadRing(canvas);
    return dialog;
}

}  // namespace game::content
