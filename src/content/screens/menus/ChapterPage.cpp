/*
 * Builds the chapter page of the pre-run dialog: a row of numbered tabs, one for each difficulty
 * in the database, above either a pair of panels for challenges and rewards or a panel for a
 * locked chapter. The code lays out widgets and stores pointers to them in
 * GamePrepareDifficultySelection, leaving the list texts empty. Tabs keep the address of their
 * config, so the database's list must not be reallocated while the page lives.
 */
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/PreRunPages.h"
#include "content/widgets/Prompts.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"

namespace game::content::menus {
using namespace ui;

namespace {
constexpr Vec2 kTabSize{128, 138};
// Leaves a gap of 12 between tabs 128 wide.
constexpr float kTabPitch = 140;
constexpr float kTabY = 262;
// Two panels of this width, centred at -424 and 424, leave 24 between them.
constexpr Vec2 kPanelSize{824, 500};
constexpr float kPanelY = -100;

struct DifficultyLook {
    Color color;
    int skulls;
};
// By Difficulty.
constexpr DifficultyLook kLooks[] = {{kGood, 1}, {kAmber, 2}, {kBad, 3}};

// Children are added from back to front: the selection mark, then the number and skulls, then the
// shade, which dims what lies under it.
DifficultySelectionWidget& AddTab(Parent parent, const DifficultyConfig& chapter, float x) {
    const int number = chapter.difficultyIndex + 1;
    const auto tile = TileButton(parent, fmt::format("Chapter{}", number), Centered(kTabSize, {x, kTabY}));
    tile->actsOnSubmit = false;  // submit starts the run
    auto& tab = tile->gameObject->Add<DifficultySelectionWidget>();
    tab.rectTransform = &tile->Rect();
    tab.difficultyConfig = &chapter;
    tab.button = tile;

    Image& mark = Box(tile.body, Fill(), kAmber.WithAlpha(0.3F), kControlRadius);
    Frame(mark, Fill(), kAmber);
    // The frame is a child of the mark, so switching this one object shows or hides both.
    tab.selectedObj = Hidden(mark).gameObject;
    Outlined(Value(tile.body, std::to_string(number), TopBand(12, 76), 62));
    // The enum's value is the array index, so kLooks needs one entry for each Difficulty, in the
    // same order.
    const DifficultyLook& look = kLooks[size_t(chapter.difficulty)];
    LinearLayout& skulls = Row(tile.body, BottomBand(14, 32), 2);
    for (int i = 0; i < look.skulls; ++i) Icon(skulls, "skull", Sized(32, 32), look.color);

    Image& shade = Box(tile.body, Fill(), kNight.WithAlpha(0.5F), kControlRadius);
    Icon(shade, "padlock", At(kTopRight, {8, 12}, {48, 48}));
    // The padlock hangs from the shade, so the two go together. They are left visible here, unlike
    // the selection mark.
    tab.lockedIcon = shade.gameObject;
    return tab;
}

/// A line of a list, whose icon goes with it when it is hidden.
Text& Entry(Parent list, std::string_view icon, float height) {
    // The icon stands in the list's left margin: its centre is 42 left of the text, so it reaches
    // 66 into the 108 that the callers inset.
    Text& text = Paragraph(list, "", Sized(680, height), 32, kMidLeft);
    Icon(text, icon, Around(kMidLeft, {-42, 0}, {48, 48}));
    return text;
}

void AddChallenges(Parent block, GamePrepareDifficultySelection& page) {
    Image& panel = Panel(block, Centered(kPanelSize, {-424, kPanelY}));
    SectionTitle(panel, "CHALLENGES", 20, kEmber);
    // Side insets of 108 and 36 leave the 680 that an entry is wide. Four entries of 58 with gaps
    // of 4 take 244 of the 250 left in height.
    LinearLayout& list = Column(panel, Inset(108, 80, 36, 170), 4, kCenter);
    page.nightsToSurviveText = &Entry(list, "moon", 58);
    page.enemyAmountIncrease = &Entry(list, "skull", 58);
    page.enemyHealthIncrease = &Entry(list, "heart", 58);
    page.enemySpeedIncrease = &Entry(list, "menu_boot", 58);

    Image& well = Well(panel, BottomBand(24, 136, 26));
    LinearLayout& enemies = Row(well, Fill(), 14);
    // A new kind needs an icon named "enemy_" plus its name. The list keeps the order of NamesOf.
    for (const std::string& kind : NamesOf<EnemyKind>()) {
        page.possibleEnemies.push_back(Icon(enemies, "enemy_" + kind, Sized(110, 110)).gameObject);
    }
}

void AddRewards(Parent block, GamePrepareDifficultySelection& page) {
    Image& panel = Panel(block, Centered(kPanelSize, {424, kPanelY}));
    SectionTitle(panel, "REWARDS", 20, kGood);
    LinearLayout& list = Column(panel, Inset(108, 80, 36, 24), 8);
    page.coinsForSurvivedNight = &Entry(list, "sun", 84);
    page.chestGoldAmountIncrease = &Entry(list, "menu_chest", 84);
    page.mapUnlockCoinsAmount = &Entry(list, "menu_tile", 84);
    page.enemyGoldPuchInfo = &Entry(list, "menu_pouch", 112);
}
}  // namespace

void AddChapterPage(Parent parent, GamePrepareDialog& screen) {
    GameObject& root = *Hidden(SafeFrame(parent, "ChapterPage")).gameObject;
    auto& page = root.Add<GamePrepareDifficultySelection>();
    screen.difficultySelection = &page;

    const std::vector<DifficultyConfig>& chapters = App::Database->difficulties;
    // Centres the row about zero: five chapters start at -280 and end at 280, and a single one
    // sits at 0. Needs at least one chapter.
    const float firstX = -kTabPitch * float(chapters.size() - 1) / 2;
    for (const DifficultyConfig& chapter : chapters) {
        // The place comes from difficultyIndex but the list order from the database, so the
        // indices must run from 0 without gaps for the row to be centred.
        page.difficultySelectionWidgets.push_back(
            &AddTab(root, chapter, firstX + kTabPitch * float(chapter.difficultyIndex)));
    }
    Prompt(root, &Actions().menuLeftInputAction, Centered({56, 56}, {firstX - 116, kTabY}));
    // Mirrors the left prompt: with five tabs they stand at -396 and 396.
    Prompt(root, &Actions().menuRightInputAction, Centered({56, 56}, {116 - firstX, kTabY}));

    page.recommendedDifInfoRect = &Node(root, "Recommended", Centered({250, 44}, {0, kTabY + 110}));
    // A square turned by 45 degrees on the pill's lower edge; the pill, drawn next, covers its
    // upper half and leaves a point towards the tabs.
    Box(page.recommendedDifInfoRect, Around(kBottom, {0, 0}, {20, 20}), kGood, 3).gameObject->SetLocalEuler({0, 0, 45});
    Box(page.recommendedDifInfoRect, Fill(), kGood, Image::kRound);
    Label(page.recommendedDifInfoRect, "RECOMMENDED", Inset(14, 0, 14, 0), kSmallText, kCenter, kNight);

    page.rewardsAndChallengesObj = Node(root, "RewardsAndChallenges").gameObject;
    AddChallenges(page.rewardsAndChallengesObj, page);
    AddRewards(page.rewardsAndChallengesObj, page);

    // Has the height and centre of the two panels it stands in for, so that swapping them does not
    // shift the page.
    Image& locked = Hidden(Panel(root, Centered({1000, kPanelSize.y}, {0, kPanelY})));
    Padlock(locked, kTop, {0, -150}, 190, Opened::Stays);
    Heading(locked, "CHAPTER_LOCKED", BottomBand(140, 76, 40));
    Paragraph(locked, "CHAPTER_LOCKED_DESCRIPTION", BottomBand(36, 96, 60), kBodyText, kTop, kMuted);
    page.lockedObj = locked.gameObject;
}

}  // namespace game::content::menus
