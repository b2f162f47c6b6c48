/*
 * Drives the skill tree screen: tabs and nodes report selections through events, and the dialog
 * answers by filling the statistics, the price, the unlock button and the bubble beside the node.
 * selectedTabWidget and selectedSkill are the state that these steps share, so they are set before
 * anything is refreshed from them. A purchase goes to the run's skills manager, whose event brings
 * the result back and refreshes the screen. Subscriptions are made on enabling and dropped
 * together on disabling.
 */
#include "world/skilltree/UpgradeDialog.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/ArrowDialogControl.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/input/InputManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/upgrades/UpgradesManager.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Ui.h"
#include "screens/pause/MenuOpenHandler.h"
#include "screens/pause/PauseDialog.h"
#include "screens/prompts/ResourceInfoWidget.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillInfoWidgets.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/SkillsTabWidget.h"

namespace game {
namespace {

constexpr float kCentreBand = 50;  // pixels either side of the screen's middle in which the bubble goes below
constexpr float kGapBelow = 150;   // canvas units from the node's centre to the bubble
constexpr float kGapBeside = 120;
constexpr float kEdgeMargin = 12;

/// Flags that get a row although they have no amount.
bool IsListedFlag(UpgradeTypeEnum type) {
    using enum UpgradeTypeEnum;
    return type == Exp_DynamiteUnlock || type == Mystic_AutoDestroyResourceUnlock ||
           type == Mystic_EnemyDropStoneUnlock || type == Mystic_EnemyDropWoodUnlock;
}

std::vector<UpgradeTypeEnum> StatisticsOf(const SkillsTabWidget& tab) {
    std::vector<UpgradeTypeEnum> types;
    for (const SkillWidget* node : tab.skillsWidgets) {
        if (!node->skill) continue;
        for (const UpgradeReward& reward : node->skill->upgradeRewards) {
            // A reward without an amount adds nothing here, and a type that several nodes raise is
            // added at its first node only, which also sets the order of the rows.
            const bool isNew = reward.amount != 0 && std::ranges::count(types, reward.upgradeType) == 0;
            if (isNew || IsListedFlag(reward.upgradeType)) types.push_back(reward.upgradeType);
        }
    }
    return types;
}

}  // namespace

void UpgradeDialog::OnInit() {
    // Inactive children are included because a closed tab has its content switched off, and its
    // nodes would be missed.
    SkillTabs = gameObject->GetAllInChildren<SkillsTabWidget>(Search::IncludeInactive);
    SkillsWidgets = gameObject->GetAllInChildren<SkillWidget>(Search::IncludeInactive);
    // Nothing is selected yet, so this hides the button.
    RefreshUnlockButton();
    menuOpenHandler = FindInScene<MenuOpenHandler>(Search::IncludeInactive);
}

void UpgradeDialog::OnOpen() {
    Dialog::OnOpen();
    Game::Current()->InUpgrades = true;
    // The tree opens on its first tab, with no node selected; there must be at least one tab.
    OnTabSelected(*SkillTabs.front());
    GameObject& content = *holder->gameObject;
    // A scaling still running from an earlier opening would work against the one started below.
    KillTweens(&content);
    content.SetLocalScale(0.88F);
    TweenScale(content, 1, 0.3F).SetEase(Ease::OutBack).InRealTime();
    Sounds().dialogShow.Play2D();
    RefreshTabs();
}

void UpgradeDialog::OnClose() { Game::Current()->InUpgrades = false; }

void UpgradeDialog::OnCancel() {
    const Game& run = *Game::Current();
    // InUpgrades is true only between OnOpen and OnClose, so a cancel that arrives while the tree
    // is closed does not resume the game.
    if (!run.InUpgrades || !run.InGameplay) return;
    Close();
    run.UIManager->ResumeGameAfter(*this);
}

void UpgradeDialog::OnEnable() {
    // One owner stands for all the subscriptions below, so OnDisable can end them by destroying it
    // instead of naming each event.
    const Object* owner = &bindings.emplace();
    const Game& run = *Game::Current();
    cancelButton->OnClick.Subscribe(owner, [this] { Deselect(); });
    closeButton->OnClick.Subscribe(owner, [this] { menuOpenHandler->CancelClicked(); });
    unlockButton->OnClick.Subscribe(owner, [this] { Unlock(); });
    if (auto* pause = App::UIManager()->GetDialog<PauseDialog>())
        pause->OnClosed.Subscribe(owner, [this] { OnOpen(); });
    BindInput();
    Use<Localization>().OnLanguageChanged.Subscribe(owner, [this] {
        // The language can change before a tab has been chosen.
        if (selectedTabWidget) SetupTabStats(*selectedTabWidget);
    });
    run.skillsManager->OnSkillPurchased.Subscribe(owner, [this](const BaseUpgrade&) { OnSkillPurchased(); });
    for (SkillsTabWidget* tab : SkillTabs) {
        tab->OnTabSelected.Subscribe(owner, [this](SkillsTabWidget& selected) { OnTabSelected(selected); });
    }
    for (SkillWidget* node : SkillsWidgets) {
        node->OnWidgetSelected.Subscribe(owner, [this](SkillWidget& selected) { OnWidgetSelected(selected); });
    }
    for (const auto* counter : {&run.Coins, &run.Wood, &run.Stone, &run.Gold, &run.Souls, &run.Scrap}) {
        (*counter)->OnAmountChanged.Subscribe(owner, [this] { RefreshAmounts(); });
    }
    // Amounts may have changed while nothing was subscribed, so the texts are brought up to date
    // once here.
    RefreshAmounts();
}

void UpgradeDialog::BindInput() {
    InputManager& input = *InputManager::Instance;
    const Object* owner = &*bindings;
    input.submitInputAction.Started.Subscribe(owner, [this] { OnSubmitStarted(); });
    input.submitInputAction.Canceled.Subscribe(owner, [this] { Helper::PlayButtonUpAnimation(unlockButtonRect); });
    steps.Listen(StepInput::Source::MenuKeys, [this](int direction) { return StepTab(direction); });
}

void UpgradeDialog::OnDisable() {
    bindings.reset();
    steps.Stop();
}

bool UpgradeDialog::Covered() const { return !Use<EventSystem>().InScope(*closeButton); }

void UpgradeDialog::OnTabSelected(SkillsTabWidget& tab) {
    selectedTabWidget = &tab;
    // The remainder keeps the index in range for a tab that is not in the list: with 4 tabs the
    // search ends at 4, and 4 % 4 gives 0.
    selectedTabIndex = int(std::ranges::find(SkillTabs, &tab) - SkillTabs.begin()) % int(SkillTabs.size());
    const bool locked = tab.IsTabLocked();
    lockedInfo->SetActive(locked);
    unlockedInfo->SetActive(!locked);
    // The index counts from 0 and chapters from 1, so a required index of 2 reads as Chapter 3.
    if (locked) difficultyText->Format("Unlock on Chapter {}", tab.requiredDifficultyIndex + 1);
    SetupTabStats(tab);
    for (SkillsTabWidget* other : SkillTabs) {
        if (other != &tab) other->Close();
    }
    tab.Open();
    // Cleared before the call below, which hides the bubble when no node is selected.
    selectedSkill = nullptr;
    AnimateSkillSelected();
}

bool UpgradeDialog::StepTab(int step) {
    if (Covered()) return false;
    const int count = int(SkillTabs.size());
    // The count is added because the remainder of a negative number is negative in C++: with 4
    // tabs, a step of -1 from tab 0 gives (0 - 1 + 4) % 4 = 3. Going forward from tab 3 gives 8 %
    // 4 = 0.
    SkillsTabWidget& tab = *SkillTabs[(selectedTabIndex + step + count) % count];
    // Focusing the tab's button selects the tab through its event; only a tab that cannot take the focus is
    // selected here.
    tab.button->Select();
    if (selectedTabWidget != &tab) OnTabSelected(tab);
    Sounds().buttonSelect.Play2D();
    return true;
}

void UpgradeDialog::SetupTabStats(const SkillsTabWidget& tab) {
    // The old rows go before the lock is tested, so a locked tab shows none of the previous tab's
    // statistics.
    for (const StatCurrentInfo* row : statCurrentInfo) row->Deactivate();
    statCurrentInfo.clear();
    if (tab.IsTabLocked()) return;
    for (const UpgradeTypeEnum type : StatisticsOf(tab)) {
        statCurrentInfo.push_back(&statInfoPool->Take<StatCurrentInfo>());
        statCurrentInfo.back()->Setup(type);
    }
    RebuildLayout(*statsHolder);
}

void UpgradeDialog::RefreshTabs() const {
    for (const SkillsTabWidget* tab : SkillTabs) tab->RefreshCanAffordIndicator();
}

void UpgradeDialog::OnWidgetSelected(SkillWidget& node) {
    // A node without a skill is ignored and the earlier selection stays.
    if (!node.skill) return;
    // Has to come first: RefreshPrice reads selectedSkill without testing it for null.
    selectedSkill = &node;
    RefreshPrice();
    RefreshUnlockButton();
    skillTitleInfo->OnWidgetSelected(node);
    AnimateSkillSelected();  // once it is filled, since its height follows its content
    // The node's tab hears the same event and clears its other nodes; this call also covers the
    // direct one from OnSkillPurchased, where no event is raised.
    node.SetSelected(true);
}

void UpgradeDialog::Deselect() {
    // The field is emptied first so that the next call hides the bubble, while the local pointer
    // still reaches the node.
    SkillWidget* node = std::exchange(selectedSkill, nullptr);
    AnimateSkillSelected();
    if (!node) return;
    node->SetSelected(false);
    // The node's button must lose the focus too, or pressing it again would do nothing. The tab stays as it is.
    if (node->button->IsSelected()) Use<EventSystem>().Select(nullptr);
}

void UpgradeDialog::OnSubmitStarted() {
    if (Covered()) return;
    // Submit becomes a click on the button, so the key and the pointer both end in Unlock.
    Use<EventSystem>().Click(*unlockButton);
    Helper::PlayButtonDownAnimation(*unlockButtonRect);
}

void UpgradeDialog::Unlock() {
    if (!selectedSkill) return;
    UIButton* node = selectedSkill->button;
    if (selectedSkill->CanPurchase()) {
        Game::Current()->skillsManager->Purchase(*selectedSkill->skill);
        // The button is captured by itself because selectedSkill may be another node, or null, by
        // the next frame.
        Async::SkipFrame(node, [node] { Use<EventSystem>().Click(*node); });
        return;
    }
    Use<EventSystem>().Click(*node);
    Sounds().cannotAfford.Play2D();
    for (const ResourceInfoWidget* chip : {woodPrice, metalPrice, goldPrice}) chip->FlashRed();
}

void UpgradeDialog::OnSkillPurchased() {
    if (selectedSkill) {
        // Runs the selection again for the same node, which now counts as purchased: the price
        // gives way to the unlocked label and the unlock button goes.
        OnWidgetSelected(*selectedSkill);
        selectedSkill->button->Select();
    }
    SetupTabStats(*selectedTabWidget);
    // A purchase can change what other nodes cost the player or allow, so each tab's indicator is
    // worked out again.
    RefreshTabs();
}

void UpgradeDialog::RefreshPrice() const {
    const bool bought = selectedSkill->IsPurchased();
    costInfo->SetActive(!bought);
    unlockedLabel->SetActive(bought);
    // A purchased node shows only the unlocked label; the locked one is for nodes that are neither
    // bought nor available.
    lockedLabel->SetActive(!bought && selectedSkill->IsLocked());
    const auto& prices = selectedSkill->skill->price;
    using enum ResourceType;
    for (const auto& [type, chip] :
         {std::pair{wood, woodPrice}, {stone, metalPrice}, {gold, goldPrice}, {scrap, scrapPrice}}) {
        // A skill lists only some resources, so a type that is not found hides its chip, and a
        // purchased skill hides all four. The iterator is read only when the chip is shown, which
        // rules out the end of the list.
        const auto price = std::ranges::find(prices, type, &ResourcePrice::resourceType);
        const bool shown = !bought && price != prices.end();
        chip->gameObject->SetActive(shown);
        if (shown) chip->SetResourceAmount(price->amount);
    }
}

void UpgradeDialog::RefreshUnlockButton() const {
    const SkillWidget* node = selectedSkill;
    // Being unable to pay does not hide the button; Unlock answers such a press with a sound and a
    // red flash.
    unlockButton->gameObject->SetActive(node && node->skill && !node->IsLocked() && !node->IsPurchased());
}

void UpgradeDialog::RefreshAmounts() const {
    const Game& run = *Game::Current();
    scrapAmountText->SetNumber(run.Scrap->Amount);
    woodAmountText->SetNumber(run.Wood->Amount);
    metalAmountText->SetNumber(run.Stone->Amount);
    goldAmountText->SetNumber(run.Gold->Amount);
}

void UpgradeDialog::AnimateSkillSelected() const {
    skillInfoHolder->SetActive(selectedSkill && selectedSkill->skill);
    // Past this line selectedSkill is not null, since the bubble is active only with a selected
    // node that has a skill.
    if (!skillInfoHolder->ActiveSelf()) return;
    RectTransform& bubble = *RectTransform::Of(*skillInfoHolder);
    // The size read next is that of the new text only after the layout has been rebuilt.
    RebuildLayout(bubble);
    const Vec2 half = bubble.Size() / 2.F;
    // In the holder's space, so that a node chosen while the screen is still growing gets the same place.
    const Vec2 node(holder->gameObject->InverseTransformPoint(selectedSkill->Position()));

    auto& arrows = *skillInfoHolder->Get<ArrowDialogControl>();
    Vec2 place = node;
    // The node's offset is turned into pixels for this test: at 2 pixels per unit, an x of 20 is
    // 40 pixels and counts as central, while 30 is 60 and does not.
    if (std::abs(node.x) * Canvas::PixelsPerUnit() < kCentreBand) {
        arrows.ActiveTopArrow();
        place.y -= half.y + kGapBelow;
    } else if (node.x < 0) {
        arrows.ActiveLeftArrow();
        // The bubble goes towards the middle of the screen, with the gap between the node's centre
        // and its near edge. For a node at x = -300 and a bubble 400 wide, the centre lands at
        // -300 + 200 + 120 = 20.
        place.x += half.x + kGapBeside;
    } else {
        arrows.ActiveRightArrow();
        place.x -= half.x + kGapBeside;
    }

    // Where the edge of the screen pushes the bubble aside, the arrow stays level with the node.
    const Vec2 room = glm::max(canvas->Rect().Size() / 2.F - half - kEdgeMargin, 0.F);
    // For a canvas 1000 high and a bubble 200 high, the room is 500 - 100 - 12 = 388 either way,
    // so a place at 480 moves to 388. A bubble too large for the canvas has a room of 0 and is
    // centred; a negative room would turn the clamp's limits round.
    place = glm::clamp(place, -room, room);
    skillInfoHolder->SetPosition(holder->gameObject->TransformPoint({place, 0}));
    for (const GameObject* arrow : {arrows.leftArrow, arrows.rightArrow}) {
        RectTransform& rect = *RectTransform::Of(*arrow);
        // In the example above the node is at 480 and the bubble at 388, so the arrow sits 92
        // above the bubble's middle. An unclamped bubble gives 0.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, node.y - place.y});
    }
}

}  // namespace game
