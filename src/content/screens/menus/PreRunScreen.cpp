/*
 * Builds the pre-run dialog on a scene's canvas and hands it the widgets it will drive.
 * AddPreRunScreens is the way in: it puts the backdrop, the pages, the title, the purse, the tabs
 * and the step controls under one content node, then a transition cover beside that node, and last
 * the upgrade dialogs. The helpers above it store pointers to what they build in GamePrepareDialog
 * or in the tab and stage components. The one piece of behaviour here is a subscription that shows
 * or hides the key prompts. Things added later lie over earlier ones, so the order of the calls
 * matters.
 */
#include "app/input/InputManager.h"
#include "content/screens/menus/MenuParts.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/PreRunPages.h"
#include "content/widgets/Prompts.h"
#include "screens/prerun/BottomTab.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareStages.h"

namespace game::content {
using namespace menus;
using namespace ui;
using kelmora::UI::BottomTab;
using kelmora::UI::BottomTabGroup;

namespace {
// The tabs place their icons in fixed units, so the bar is drawn large and scaled down.
constexpr float kTabBarScale = 0.7F;
constexpr Vec2 kTabSize{256, 184};
// The active tab keeps its width and grows by 52, from 184 to 236, before the bar's scale is
// applied.
constexpr float kActiveTabHeight = 236;
// From the middle of one step to the next; discs 80 wide leave 44 between them.
constexpr float kStepPitch = 124;

void AddStepBar(Parent parent) {
    // The width, 2 * 124 + 92 = 340, reaches from the indicator's left edge on the first step to
    // its right edge on the last.
    RectTransform& root = Node(parent, "StepBar", At(kTopLeft, {kScreenMargin, -28}, {2 * kStepPitch + 92, 92}));
    auto& bar = root.gameObject->Add<GamePrepareStageHandler>();
    Box(root, Centered({2 * kStepPitch, 8}), kSteel, 4);
    // Made before the discs so that it lies behind them: 92 against 80 leaves a ring 6 wide round
    // the current step. It starts on the first one.
    bar.indicatorRect = &Box(root, Centered({92, 92}, {-kStepPitch, 0}), kAmber, Image::kRound).Rect();
    float x = -kStepPitch;
    // The order here is the order of the stages in the handler, placed at x = -124, 0 and 124.
    for (const std::string_view icon : {"menu_hat", "gun_revolver", "flag"}) {
        Image& disc = Box(root, Centered({80, 80}, {x, 0}), kSlate, Image::kRound);
        auto& stage = disc.gameObject->Add<GamePrepareStage>();
        stage.rectTransform = &disc.Rect();
        stage.icon = &Icon(disc, icon, Fill(12));
        stage.checkmarkRect = &Hidden(Icon(disc, "check", Fill(14), kGood)).Rect();
        bar.gamePrepareStage.push_back(&stage);
        x += kStepPitch;
    }
}

/// Back, Next and Buy stay out of the selection: the cancel and submit actions work them.
void AddStepControls(Parent parent, GamePrepareDialog& screen) {
    // The whole set starts hidden, so one switch on this node brings up the bar and the buttons
    // together.
    screen.stepControls = Hidden(Node(parent, "StepControls")).gameObject;
    AddStepBar(screen.stepControls);

    const auto back = BackButton(screen.stepControls, "Previous");
    screen.previousButton = back;
    screen.previousButtonText = back.label;
    screen.cancelButtonRect = back.body;

    // Next and Unlock both fill this corner, so fading its group fades whichever of them is
    // showing.
    CanvasGroup& corner =
        Group(screen.stepControls, "Onward", At(kBottomRight, {-kScreenMargin, 24}, {380, kTouchSize}));
    screen.submitButtonCanvasGroup = &corner;
    const auto next = PointerOnly(MainButton(corner, "Next", "NEXT", Fill()));
    screen.submitButton = next;
    screen.nextButtonText = next.label;
    screen.submitButtonRect = next.body;
    screen.submitButtonCantAffordCanvasGroup = &RefusalFlash(next.body);
    CornerPrompt(next.body, &Actions().submitInputAction);

    const auto buy = PointerOnly(MainButton(corner, "Unlock", "", Fill()));
    const Purse price = Price(buy.body, Inset(0, 0, 0, 8), kHeadingText);
    screen.unlockButton = buy;
    screen.unlockPriceText = price.amount;
    screen.skullImage = price.coin;
    screen.unlockButtonRect = buy.body;
    screen.unlockButtonCantAffordCanvasGroup = &RefusalFlash(buy.body);
    CornerPrompt(buy.body, &Actions().submitInputAction);
    // It lies exactly over Next, so the two must not show together; Next is the one that starts
    // visible.
    Hidden(*buy.button);
}

BottomTab& AddTab(Parent bar, float x, BottomTab::GamePrepareMenuEnum page, std::string_view key,
                  std::string_view icon) {
    // A plain button: the tab reports its own click.
    Image& face = Icon(bar, "menu_tab", At(kBottom, {x, 0}, kTabSize));
    // The five faces are made from the same picture, so the key is what tells the objects apart.
    face.gameObject->name = key;
    // Slicing the borders and giving up the aspect lets the face grow taller at one width without
    // stretching its corners.
    face.slice = 48;
    face.preserveAspect = false;
    auto& tab = face.gameObject->Add<BottomTab>();
    tab.button = PointerOnly(&face.gameObject->Add<Button>());
    tab.background = &face;
    // The resting sprite must come first and the active one second.
    tab.bgSprites = {face.sprite, IconNamed("menu_tab_active")};
    tab.sizeDeltaNormal = kTabSize;
    tab.sizeDeltaActive = {kTabSize.x, kActiveTabHeight};
    tab.menuEnum = page;
    tab.icon = &Icon(face, icon, Around(kBottom, {0, 90}, {122, 122}));
    tab.tabName = &Label(face, key, BottomBand(6, 54, 14), 42, kCenter, kAmber);
    tab.notiImg = &Hidden(Icon(face, "", At(kTopRight, {-16, -16}, {52, 52}), kAmber));
    tab.notiSprs = {IconNamed("info"), IconNamed("upgrade"), IconNamed("sparkle")};
    return tab;
}

void AddBottomTabs(Parent parent, GamePrepareDialog& screen) {
    using Page = BottomTab::GamePrepareMenuEnum;
    // Five tabs of 256 make 1280, drawn 896 wide after the scale. Their middles run from -512 to
    // 512, so they stand edge to edge.
    RectTransform& bar = Node(parent, "BottomTabs", At(kBottom, {0, 0}, {5 * kTabSize.x, kTabSize.y}));
    bar.gameObject->SetLocalScale(kTabBarScale);
    auto& group = bar.gameObject->Add<BottomTabGroup>();
    const float pitch = kTabSize.x;
    group.bottomTabs = {&AddTab(bar, -2 * pitch, Page::SHOP, "TAB_SHOP", "menu_coin_pack"),
                        &AddTab(bar, -pitch, Page::HERO, "TAB_HERO", "menu_hat"),
                        &AddTab(bar, 0, Page::MAIN, "TAB_CAMP", "emblem"),
                        &AddTab(bar, pitch, Page::WEAPON, "TAB_WEAPON", "gun_revolver"),
                        &AddTab(bar, 2 * pitch, Page::TALENT, "TAB_TALENT", "sparkle")};
    // This picks the talent tab by its place, so that tab must stay last in the list.
    group.bottomTabs.back()->isUnlocked = false;

    // On the chapter page the same keys choose the chapter, and are shown there.
    GameObject* keys = Node(bar, "Keys").gameObject;
    Prompt(keys, &Actions().menuLeftInputAction, Around(kMidLeft, {-58, 0}, {70, 70}));
    Prompt(keys, &Actions().menuRightInputAction, Around(kMidRight, {58, 0}, {70, 70}));
    // The handler keeps a pointer to the keys and a reference to the dialog, so both must still
    // exist whenever the event fires. It runs on a change only; until the first one the prompts
    // stay as built.
    screen.OnPrepareStateChanged.Subscribe(keys, [keys, &screen] {
        keys->SetActive(screen.GamePrepareState() != GamePrepareDialog::PrepareState::DifficultySelection);
    });
}
}  // namespace

void AddPreRunScreens(GameObject& canvas) {
    auto& screen = Modal<GamePrepareDialog>(canvas, "GamePrepareDialog");
    // Everything but the transition cover goes under this node, so hiding the content leaves the
    // cover alone.
    screen.content = Node(screen, "Content").gameObject;
    GameObject& content = *screen.content;
    NightBackdrop(content);
    AddCharacterPage(content, screen);
    AddGunPage(content, screen);
    AddLockOverlay(content, screen);
    AddChapterPage(content, screen);
    AddMainPage(content, screen);
    AddShopPage(content, screen);
    // Title, purse, tabs and step controls come after the pages so that no page covers them.
    screen.titleText = &ScreenTitle(content, "");
    screen.coinsCollectedText = AddPurse(content).amount;
    AddBottomTabs(content, screen);
    AddStepControls(content, screen);

    // Its scope keeps the keys, and its face the pointers, from the pages while the run starts.
    screen.transitionScreen = &Hidden(Group(screen, "Transition"));
    screen.transitionScreen->gameObject->Add<SelectionScope>();
    Box(screen.transitionScreen, Fill(), kNight).blocksPointer = true;

    // These are dialogs of their own on the canvas, added after this one so that they open over
    // it.
    AddUpgradeScreens(canvas);
}

}  // namespace game::content
