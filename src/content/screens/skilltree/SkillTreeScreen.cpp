/*
 * Builds the closed skill tree screen and wires its parts into one UpgradeDialog. AddSkillTree
 * makes the dialog, its holder and the "Unlocked" node first, because the later steps attach to
 * them. The statistics and the trees hang under "Unlocked", so they disappear together when it is
 * switched off, while the tabs, the backpack and the lock notice hang under the holder. AddTabs
 * has AddSkillNodes build a tree for each upgrade group and links it with its tab.
 */
#include "content/screens/skilltree/SkillTreeScreen.h"

#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Prompts.h"
#include "world/skilltree/SkillInfoWidgets.h"
#include "world/skilltree/SkillsTabWidget.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game::content {
namespace {

using namespace ui;

constexpr float kTabPitch = 176;
constexpr float kTabSize = 108;  // a margin makes it a whole touch target
constexpr float kTabLine = -90;  // the tabs' centres, from the top
constexpr Vec2 kStatsPanel{430, 820};
constexpr Vec2 kBackpackPanel{290, 820};  // narrow, so that no bubble hides what there is to spend
constexpr float kSideTop = -220;
constexpr int kStatRows = 8;
// The statistics carry a fixed size tag, so they are drawn at half size and scaled up.
constexpr float kStatScale = 2;
constexpr Vec2 kStatRow{195, 39};

template <class Tab>
Tab& AddTab(Parent parent, const UpgradeGroup& group, float x) {
    // The name stands below the tab: its centre is 190 from the top and its lower edge 208, just
    // above the side panels at 220.
    Label(parent, group.name, Around(kTop, {x, kTabLine - 100}, {kTabPitch - 8, 36}), kSmallText);
    RectTransform& root = Node(parent, group.name, Around(kTop, {x, kTabLine}, Vec2(kTabSize)));
    auto& button = root.gameObject->Add<UIButton>();
    button.actsOnSubmit = false;
    // Adds half of the missing size on each side, so presses a little outside the drawn tile still
    // count.
    button.hitMargin = (kTouchSize - kTabSize) / 2;
    button.navigation.mode = SelectionLinks::Mode::Explicit;
    auto& tab = root.gameObject->Add<Tab>();
    tab.button = &button;
    tab.rectTransform = &root;
    tab.requiredDifficultyIndex = group.requiredDifficultyIndex;

    // Added before the tile is dressed, so the soft highlight lies behind it and shows round its
    // edges.
    Image& highlight = Hidden(Box(root, Fill(2), group.color, kControlRadius));
    highlight.softness = 20;
    tab.selectedHighlightRect = &highlight.Rect();
    const ButtonLook look = Dress(button, ButtonStyle::Tile, "", "");
    button.buttonRect = look.body;
    tab.outlineImage = &Frame(look.body, Fill(), group.color, 4);
    Icon(look.body, "", Fill(14)).sprite = group.icon;
    tab.canAffordImage = &Box(look.body, Around(kTopRight, {-10, -10}, {34, 34}), kWhite, Image::kRound);
    tab.canAffordImage->outlineWidth = 4;
    tab.canAffordImage->outlineColor = kNight;
    // Comes last to darken the icon and the marker too. The inset of 4 leaves the coloured outline
    // free, and the radius shrinks by as much to follow it.
    Image& shade = Box(look.body, Fill(4), kNight.WithAlpha(0.66F), kControlRadius - 4);
    Icon(shade, "padlock", Sized(52, 52));
    tab.lockObject = shade.gameObject;
    return tab;
}

// Groups that belong to a gun share the first tab, and every other group gets its own.
void AddTabs(UpgradeDialog& dialog) {
    const DatabaseConfig& database = *App::Database;
    const auto& groups = database.upgradesDB.upgradeGroup;
    const auto forGun = [](const UpgradeGroup& group) { return group.gunIndex >= 0; };
    // With five groups, two of them for guns, there are 1 + 5 - 2 = 4 tabs. Then left is -264, and
    // the tabs stand at -264, -88, 88 and 264.
    const auto count = float(1 + std::ssize(groups) - std::ranges::count_if(groups, forGun));
    const float left = -kTabPitch * (count - 1) / 2;
    RectTransform& bar = Node(dialog.holder, "Tabs");

    // The database must hold at least one gun group, since the search result is dereferenced. The
    // first one lends the shared tab its name, colour, icon and required difficulty.
    auto& gunTab = AddTab<GunSkillsTabWidget>(bar, *std::ranges::find_if(groups, forGun), left);
    std::vector<UIButton*> buttons{gunTab.button};
    for (const UpgradeGroup& group : groups) {
        // The list already holds the gun tab, so its size is the index of the next free place; gun
        // groups add nothing to it and leave no hole in the row.
        SkillsTabWidget& tab =
            forGun(group) ? gunTab : AddTab<SkillsTabWidget>(bar, group, left + kTabPitch * float(buttons.size()));
        const SkillTreeContent tree = AddSkillNodes(*dialog.unlockedInfo, group, *tab.button);
        tab.tabContent = tree.root;
        // For guns each group overwrites the shared tab's content and downward link, so the last
        // one stands here; gunContentWidget keeps the pair for every gun.
        tab.button->navigation.down = tree.topNode;
        if (forGun(group)) {
            gunTab.gunContentWidget.push_back({&database.guns[group.gunIndex], tree.root, tree.topNode});
        } else {
            // Links the new tab with the one before it in both directions. The row does not wrap
            // round from the last tab to the first.
            tab.button->navigation.left = buttons.back();
            buttons.back()->navigation.right = tab.button;
            buttons.push_back(tab.button);
        }
    }
    dialog.defaultItemSelection = gunTab.button;

    const InputManager& input = *InputManager::Instance;
    // The row is symmetric, so 140 - left is 140 beyond the last tab's centre, as left - 140 is
    // before the first.
    Prompt(bar, &input.menuLeftInputAction, Around(kTop, {left - 140, kTabLine}, {56, 56}));
    Prompt(bar, &input.menuRightInputAction, Around(kTop, {140 - left, kTabLine}, {56, 56}));
}

// Run by the pool on a bare object for each member, so the row has to give itself a shape, a
// background and a layout.
void BuildStatRow(GameObject& root) {
    auto& stat = root.Add<StatCurrentInfo>();
    stat.rectTransform = &Shape(root, Centered(kStatRow));
    stat.canvasGroup = &root.Add<CanvasGroup>();
    Image& well = root.Add<Image>();
    well.color = kNight.WithAlpha(0.55F);
    well.cornerRadius = 8;
    root.Add<LinearLayout>(LinearLayout::Flow::Row, 4).padding = {8, 0};
    stat.lockedObject = Icon(root, "padlock", Sized(16, 16)).gameObject;
    stat.statTitle = &Flexible(Paragraph(root, "", Sized(100, kStatRow.y - 4), 14, kMidLeft));
    stat.statNumber = &FitWidth(Value(root, "", Sized(0, kStatRow.y), 18, kMidRight, kAmber));
}

void AddStatistics(UpgradeDialog& dialog) {
    Image& panel = ui::Panel(dialog.unlockedInfo, At(kTopLeft, {kScreenMargin, kSideTop}, kStatsPanel));
    Label(panel, "SKILL_TREE_STATS", TopBand(22, 50, 24), kBodyText + 4, kCenter, kMuted);
    // Eight rows of 39 and seven gaps of 5 take 347 of the 350. Doubled by the scale, the list is
    // 700 high, which fits the panel's 820 below the 92 left for the heading.
    LinearLayout& list = Column(panel, At(kTop, {0, -92}, {kStatRow.x, 350}), 5);
    list.gameObject->SetLocalScale(kStatScale);
    dialog.statsHolder = &list.Rect();
    dialog.statInfoPool = &list.gameObject->Add<GameObjectPool>();
    dialog.statInfoPool->AddMembers("Statistic", kStatRows, BuildStatRow);
}

void AddLegend(Parent panel, std::string_view key, Color color, float y) {
    // Raised by 22 so that the dot's centre is at y + 36, the middle of the 72 high text.
    Box(panel, At(kBottomLeft, {26, y + 22}, {28, 28}), color, Image::kRound);
    Paragraph(panel, key, At(kBottomLeft, {68, y}, {kBackpackPanel.x - 84, 72}), kSmallText, kMidLeft, kMuted);
}

void AddBackpack(UpgradeDialog& dialog) {
    Image& panel = ui::Panel(dialog.holder, At(kTopRight, {-kScreenMargin, kSideTop}, kBackpackPanel));
    Label(panel, "SKILL_TREE_BACKPACK", TopBand(22, 50, 24), kBodyText + 4, kCenter, kMuted);
    // Four counters of 84 and three gaps of 34 take 438 of the 470.
    LinearLayout& list = Column(panel, TopBand(104, 470), 34);
    const Place counter = Sized(226, 84);
    dialog.woodAmountText = &Counter(list, "wood", counter);
    dialog.metalAmountText = &Counter(list, "stone", counter);
    dialog.goldAmountText = &Counter(list, "gold", counter);
    dialog.scrapAmountText = &Counter(list, "scrap", counter);
    Divider(panel, BottomBand(210, 2, 30));
    AddLegend(panel, "SKILL_TREE_AFFORDABLE", App::Database->green, 116);
    AddLegend(panel, "SKILL_TREE_TOO_DEAR", App::Database->red, 32);
}

void AddLockNotice(UpgradeDialog& dialog) {
    RectTransform& notice = Hidden(Node(dialog.holder, "Locked", Centered({860, 420}, {0, -60})));
    Glow(notice, Around(kTop, {0, -130}, {560, 560}), kSteel.WithAlpha(0.5F));
    Icon(notice, "padlock", At(kTop, {0, 0}, {250, 250}));
    dialog.difficultyText = &Heading(notice, "", BottomBand(30, 90), 64);
    // The text is left empty here, and the notice stays hidden until lockedInfo is switched on.
    dialog.lockedInfo = notice.gameObject;
}

}  // namespace

void AddSkillTree(GameObject& canvas) {
    auto& dialog = Modal<UpgradeDialog>(canvas, "UpgradeDialog");
    dialog.canvas = canvas.GetInParents<Canvas>();
    // A press on nothing puts the bubble away.
    // Opaque, since the tutorial's card stays open beneath.
    dialog.cancelButton = PointerOnly(&Backdrop(dialog, 1).gameObject->Add<UIButton>());
    dialog.cancelButton->gameObject->name = "DeselectSkill";
    dialog.holder = &Node(dialog, "Holder", Centered(Canvas::kReferenceSize));
    // Both nodes have to exist before the calls below, which use them as parents.
    dialog.unlockedInfo = Node(dialog.holder, "Unlocked").gameObject;

    Heading(dialog.holder, "SKILL_TREE_TITLE", At(kTopLeft, {kScreenMargin + 10, -40}, {280, 96}), kTitleText, kMidLeft)
        .shrinkLimit = 0.45F;
    AddStatistics(dialog);
    AddBackpack(dialog);
    AddLockNotice(dialog);
    AddTabs(dialog);
    const auto close = PointerOnly(IconButton(dialog.holder, "CloseSkills", "close",
                                              Around(kTopRight, {-kScreenMargin - 63, kTabLine}, Vec2(kTouchSize))));
    CornerPrompt(close.body, &InputManager::Instance->cancelInputAction);
    dialog.closeButton = close;
    // Added last, so the bubble is drawn over the trees, tabs and panels.
    AddSkillBubble(dialog);
}

}  // namespace game::content
