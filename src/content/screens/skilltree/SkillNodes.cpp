/*
 * Lays out one upgrade group as nodes on a grid, joins them with lines and links them for keyboard
 * and gamepad selection. AddSkillNodes first creates a node per skill, then compares the nodes
 * with one another, since both the parent lines and the neighbours need the complete list. A
 * skill's column, row and parent ids drive the result. The nodes keep pointers to the group's
 * skills, so the group must outlive them and its list must not reallocate.
 */
#include "app/upgrades/BaseUpgrade.h"
#include "content/screens/skilltree/SkillTreeScreen.h"
#include "content/widgets/Buttons.h"
#include "world/skilltree/SkillWidget.h"

namespace game::content {
namespace {

using namespace ui;

constexpr Vec2 kPitch{115, 162};  // from one column, and one row, to the next
constexpr float kTopRow = 232;
// Divided by the scale that AddNode applies, so the node ends up a full touch target on the
// screen.
constexpr float kNodeSize = kTouchSize / SkillWidget::kScale;
constexpr float kNodeRadius = 20;
constexpr float kLineWidth = 10;

// Rows count downwards while y points up, hence the minus. Column 1, row 2 gives x = 115 and y =
// 232 - 324 = -92.
Vec2 PlaceOf(const BaseUpgrade& skill) { return Vec2{0, kTopRow} + Vec2{skill.column, -skill.row} * kPitch; }

void AddLine(Parent parent, Vec2 from, Vec2 to, Color color) {
    const Vec2 span = to - from;
    // The extra line width puts the centres of the round ends on the two points, so lines that
    // meet there join without a notch: a span of 162 gives a box of 172.
    Image& line =
        Box(parent, Centered({Length(span) + kLineWidth, kLineWidth}, from + span / 2.F), color, Image::kRound);
    line.gameObject->SetLocalEuler({0, 0, std::atan2(span.y, span.x) * kToDegrees});
    line.gameObject->Add<UpgradeLineAnimator>();
}

void Connect(Parent parent, const BaseUpgrade& above, const BaseUpgrade& below, Color color) {
    const Vec2 from = PlaceOf(above);
    const Vec2 to = PlaceOf(below);
    if (above.parents.empty()) {  // the root feeds every lane from one rail
        // From a root at column 0, row 0 to a child at column 2, row 1, the rail runs from (0,
        // 232) to (230, 232) and the drop ends at (230, 70). For a child right below the root the
        // rail shrinks to a dot.
        AddLine(parent, from, {to.x, from.y}, color);
        AddLine(parent, {to.x, from.y}, to, color);
    } else {
        AddLine(parent, from, to, color);
    }
}

// The skill needs at least one reward, because the first one decides the node's shape.
SkillWidget& AddNode(Parent parent, const BaseUpgrade& skill, Color accent) {
    CanvasGroup& root = Group(parent, skill.id, Centered(Vec2(kNodeSize), PlaceOf(skill)));
    root.gameObject->SetLocalScale(SkillWidget::kScale);
    auto& node = root.gameObject->Add<SkillWidget>();
    node.skill = &skill;
    node.canvasGroup = &root;
    node.rectTransform = &root.Rect();
    node.lockedSprite = IconNamed("padlock");
    node.button = &root.gameObject->Add<UIButton>();
    node.button->actsOnSubmit = false;  // the screen sends it to the unlock button
    node.button->navigation.mode = SelectionLinks::Mode::Explicit;

    // A skill that brings something new is round; one that raises a number is square.
    const float radius = skill.upgradeRewards.front().amount == 0 ? Image::kRound : kNodeRadius;
    // The glow reaches 5 beyond the node, so its radius grows by 5 to keep the corners parallel.
    node.selectionGlowImage = &Hidden(Frame(root, Fill(-5), kWhite, 4, radius + 5));
    node.selectionGlowImage->softness = 9;
    node.selectionGlow = node.selectionGlowImage->gameObject;
    Box(root, Fill(1), Lerp(kSlate, accent, 0.07F), radius).gradient = kWhite.Scaled(0.5F);
    node.unlockProgressImage = &Box(root, Fill(1), accent.WithAlpha(0.5F), radius);
    node.unlockProgressImage->fill = Image::Fill::FromBottom;
    node.unlockProgressImage->fillAmount = 0;
    node.outlineImage = &Frame(root, Fill(), kWhite, 4, radius);
    node.skillIcon = &Icon(root, "", Fill(12));
    node.skillIcon->sprite = skill.sprite;
    node.canAffordIndicator = &Box(root, Around(kTopRight, {-8, -8}, {24, 24}), kWhite, Image::kRound);
    node.canAffordIndicator->outlineWidth = 3;
    node.canAffordIndicator->outlineColor = kNight;
    node.unlockParticles = &Sparks(root, kAmber, 110);
    return node;
}

/// The node that a step on the grid leads to: the nearest that way, and rather in line than not.
Selectable* Nearest(const std::vector<SkillWidget*>& nodes, const BaseUpgrade& from, glm::ivec2 step) {
    // Stays null when nothing lies that way, and the caller then has no link to set or falls back
    // to the tab.
    Selectable* best = nullptr;
    int lowest = 0;
    for (const SkillWidget* node : nodes) {
        const glm::ivec2 offset{node->skill->column - from.column, node->skill->row - from.row};
        const int along = offset.x * step.x + offset.y * step.y;
        const int across = std::abs(offset.x * step.y + offset.y * step.x);
        // A column or row off the line costs as much as five steps along it. Going down, a node
        // three rows below in line costs 3 and wins over one a row below and a column aside, which
        // costs 1 + 5 = 6.
        const int cost = along + 5 * across;
        // The first test drops the starting node itself and whatever lies level or behind; on
        // equal cost the earlier node stays.
        if (along <= 0 || (best && cost >= lowest)) continue;
        best = node->button;
        lowest = cost;
    }
    return best;
}

}  // namespace

SkillTreeContent AddSkillNodes(GameObject& parent, const UpgradeGroup& group, UIButton& tab) {
    RectTransform& root = Hidden(Node(parent, group.name));
    Glow(root, Centered({1100, 900}, {0, -60}), group.color.WithAlpha(0.13F));
    // Added before the nodes, so the lines are drawn beneath them.
    RectTransform& lines = Node(root, "Lines");
    std::vector<SkillWidget*> nodes;
    nodes.reserve(group.upgrades.size());
    for (const BaseUpgrade& skill : group.upgrades) nodes.push_back(&AddNode(root, skill, group.color));

    for (SkillWidget* node : nodes) {
        const BaseUpgrade& skill = *node->skill;
        for (SkillWidget* other : nodes) {
            // Parents are matched by id within this group; an id that no node here carries adds
            // neither a line nor a condition.
            if (std::ranges::count(skill.parents, other->skill->id) == 0) continue;
            node->unlockToPurchase.push_back(other);
            Connect(lines, *other->skill, skill, Lerp(kSlate, group.color, 0.33F));
        }
        // Only upwards does the selection leave the tree, and only for its own tab: any other would open.
        SelectionLinks& links = node->button->navigation;
        Selectable* above = Nearest(nodes, skill, {0, -1});
        links.up = above ? above : &tab;
        links.down = Nearest(nodes, skill, {0, 1});
        links.left = Nearest(nodes, skill, {-1, 0});
        links.right = Nearest(nodes, skill, {1, 0});
    }
    // The group must not be empty, since the result is dereferenced. Among nodes of the same top
    // row the first in the list is taken.
    const auto top = std::ranges::min_element(nodes, {}, [](const SkillWidget* node) { return node->skill->row; });
    return {root.gameObject, (*top)->button};
}

}  // namespace game::content
