/*
 * Builds the player's HUD as one hidden dialog: hearts at the top left with the materials below
 * them, currencies and menu buttons at the top right, and touch buttons at the bottom right. The
 * helpers here fill the dialog's pointers, through which it later changes texts, alphas and
 * visibility. The clock, weapon row and night bonus come from other builders and hang under the
 * same dialog. The combat dialog and the debug corner hang from the canvas instead, so hiding the
 * HUD leaves them alone. The InputManager must exist before any of this runs, as the buttons take
 * the addresses of its actions.
 */
#include "app/input/InputManager.h"
#include "app/run/DebugWidget.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/HudParts.h"
#include "screens/hud/FireButtonSwitch.h"
#include "screens/hud/HealthPointWidget.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/hud/ResourceIncreasePopup.h"

namespace game::content {
namespace {

using namespace ui;

constexpr Vec2 kCounterSize{184, 62};
constexpr float kHeartSize = 76;

void BuildHeart(GameObject& root) {
    Shape(root, Sized(kHeartSize, kHeartSize));
    auto& widget = root.Add<HealthPointWidget>();
    // The negative inset makes the empty heart 3 larger on each side, 82 against 76, so it still
    // shows as a rim round a full one.
    widget.background = &Icon(root, "heart", Fill(-3));
    widget.background->tint = {0.45F, 0.75F, 1, 0.7F};  // drains the red from an empty heart
    widget.heart = &Icon(root, "heart", Fill());
    widget.shatterEffect = &Sparks(root, kBad, 90, "hud_shard");
    widget.appearEffect = &Sparks(root, kCream, 70);
}

GameObjectPool& AddHearts(Parent hud) {
    LinearLayout& row = Row(hud, At(kTopLeft, {kScreenMargin, -32}, {740, kHeartSize}), 2, kMidLeft);
    auto& pool = row.gameObject->Add<GameObjectPool>();
    pool.AddMembers("Heart", 10, BuildHeart);
    return pool;
}

/// A counter whose gain popup is centred `popupOffset` from its own middle. Returns the number.
Text& AddCounter(Parent parent, ResourceType type, const Place& place, Vec2 popupOffset,
                 Button** debugButton = nullptr) {
    RectTransform& slot = Node(parent, NameOf(type) + "Counter", place);
    // Without a `debugButton` the counter gets no button at all, so callers that pass null have
    // nothing to click.
    if (debugButton) *debugButton = PointerOnly(&slot.gameObject->Add<Button>());
    Text& amount = Counter(slot, NameOf(type), Fill());

    // The anchor keeps the popup's resting place, while the widget gets the group inside it to
    // fade and move.
    RectTransform& anchor = Node(slot, "PopupAnchor", Centered({110, 50}, popupOffset));
    auto& popup = anchor.gameObject->Add<ResourceIncreasePopup>();
    popup.resourceType = type;
    popup.canvasGroup = &Group(anchor, "Gain", Fill(), 0);
    popup.rectTransform = &popup.canvasGroup->Rect();
    popup.amountText = &WorldText(popup.canvasGroup, "", Fill(), 40, Color::Hex(0xFFE58A));
    return amount;
}

void AddMaterials(PlayerInfoDialog& hud) {
    CanvasGroup& group = Group(hud, "Materials");
    hud.upgradesInfoCanvasGroup = &group;
    const auto add = [&group](int row, ResourceType type, Button** debugButton) {
        // Rows are 74 apart for counters 62 high, which leaves 12 between them. Row 3 starts at
        // -130 - 222 = -352 and ends 414 below the top. ClearanceOfHud counts the side columns as
        // 470 deep, so another row would need that number raised.
        const Vec2 corner{kScreenMargin + 6, -130 - 74 * float(row)};
        return &AddCounter(group, type, At(kTopLeft, corner, kCounterSize), {140, 0}, debugButton);
    };
    hud.woodAmountText = add(0, ResourceType::wood, &hud.woodResourceButton);
    // The fields named metal show ResourceType::stone.
    hud.metalAmountText = add(1, ResourceType::stone, &hud.metalResourceButton);
    hud.goldAmountText = add(2, ResourceType::gold, &hud.goldResourceButton);
    hud.scrapAmountText = add(3, ResourceType::scrap, nullptr);
}

void AddCurrencies(PlayerInfoDialog& hud) {
    CanvasGroup& group = Group(hud, "Currencies");
    hud.coinsInfoCanvasGroup = &group;
    // The two counters are 210 apart and 184 wide, which leaves 26 between them. Their popups go
    // below, not to the right as for the materials, where they would run into the next counter or
    // the pause button.
    hud.soulsAmountText = &AddCounter(group, ResourceType::soul, At(kTopRight, {-416, -42}, kCounterSize), {20, -60});
    hud.coinsAmountText = &AddCounter(group, ResourceType::coin, At(kTopRight, {-206, -42}, kCounterSize), {20, -60},
                                      &hud.coinResourceButton);
}

/// A button for any device, which names its key under it.
void AddMenuButton(Parent parent, std::string name, InputAction& action, std::string_view icon, const Place& place) {
    const auto button = ActionButton(parent, std::move(name), &action, icon, place);
    Prompt(button.button, &action, Around(kBottom, {0, 4}, {40, 40}));
}

/// Unseen, and outside the HUD, which it must be able to bring back.
void AddDebugCorner(Parent canvas) {
    GameObject& corner = *Node(canvas, "ToggleGameplayUi", At(kTopLeft, {0, 0}, {24, 24})).gameObject;
    UIButton* button = PointerOnly(&corner.Add<UIButton>());
    corner.Add<DebugWidget>().toggleGameplayUi = button;
}

void AddButtons(PlayerInfoDialog& hud) {
    InputManager& input = *InputManager::Instance;
    AddMenuButton(hud, "PauseButton", input.pauseInputAction, "pause", Around(kTopRight, {-103, -95}, {126, 126}));
    // The group fills the HUD, so SkillsButtonPlace still counts from the screen's corner. It
    // starts at alpha 0, apart from the pause button, which is there from the start.
    hud.upgradesButtonCanvasGroup = &Group(hud, "Skills", Fill(), 0);
    AddMenuButton(hud.upgradesButtonCanvasGroup, "SkillsButton", input.skillsInputAction, "backpack",
                  SkillsButtonPlace());

    // One is for the day and one for the night, so both can have the best place for a thumb.
    const Place thumb = Around(kBottomRight, {-230, 220}, {220, 220});
    RectTransform& touch = OnlyFor(hud, kTouch);
    // The hidden group is what the dialog gets, so it shows or hides the button together with its
    // frame.
    hud.collectResourceButton = &Hidden(Group(touch, "Collect"));
    const auto collect =
        ActionButton(hud.collectResourceButton, "CollectButton", &input.submitInputAction, "hud_collect", thumb);
    Frame(collect.body, Fill(), kAmber, 7, Image::kRound);

    const auto fire = ActionButton(touch, "FireButton", &input.attackInputAction, "hud_bullet", thumb);
    Frame(fire.body, Fill(), kEmber, 7, Image::kRound);
    // The switch sits on the touch node and not on the button, which starts hidden and is the
    // object being switched.
    touch.gameObject->Add<FireButtonSwitch>().button = Hidden(*fire.button).gameObject;
}

}  // namespace

void AddPlayerInfo(GameObject& canvas) {
    auto& hud = Hidden(Overlay<PlayerInfoDialog>(canvas, "PlayerInfoDialog"));
    // One group over the whole HUD, on top of the groups that its sections have of their own.
    hud.canvasGroup = &hud.gameObject->Add<CanvasGroup>();
    hud.healthPointPool = &AddHearts(hud);
    AddMaterials(hud);
    AddCurrencies(hud);
    AddClock(hud);
    AddWeaponRow(hud);
    AddNightBonus(hud);
    AddButtons(hud);
    Overlay<CombatInfoDialog>(canvas, "CombatInfoDialog");
    AddDebugCorner(canvas);
}

}  // namespace game::content
