/*
 * Drives the upgrade screen as a player would and checks the skill data behind it. OpenTree starts
 * a run, stocks it with resources and opens the tree; the tests then select nodes, press controls
 * and read back purchases, texts and layout. Browse walks a tab by its navigation links and has
 * ExpectSoundBubble check each node before and after the buy press. The catalogue tests need no
 * run: they stop at the menu, where the database is loaded, and compare the skills with the
 * upgrade types or feed the reader damaged copies of the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/controls/UIButton.h"
#include "app/data/DatabaseLoader.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Ui.h"
#include "screens/prompts/ResourceInfoWidget.h"
#include "support/Harness.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillInfoWidgets.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/SkillsTabWidget.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game {
namespace {

using enum Control;
using enum UpgradeTypeEnum;

// Chapters count from 0 here and from 1 on screen, so 3 is the "Chapter 4" that a locked tab asks
// for.
constexpr int kAllTabsOpen = 3;  // a chapter

/// A run with the skill tree open and that much of every resource.
struct OpenTree {
    // The order matters: the resources exist only once the run has started, and the dialog is
    // looked up after Tab has had 0.4 seconds to open it.
    explicit OpenTree(int stock, int chapter = 0, HarnessOptions options = {}) : game(std::move(options)) {
        game.StartRun(chapter);
        for (Resource* each : {&*Run().Wood, &*Run().Stone, &*Run().Gold, &*Run().Scrap}) each->Add(stock);
        game.Press(KeyTab);
        game.Run(0.4F);
        tree = FindInScene<UpgradeDialog>();
    }
    static Game& Run() { return *Game::Current(); }
    // An id that is not in the tree is a null dereference, not a failed check.
    SkillWidget& Node(std::string_view id) const { return *tree->gameObject->Find(id)->Get<SkillWidget>(); }
    // Only asks for the purchase: it selects the node and presses Space. The game may refuse, so
    // callers check IsPurchased or the resources afterwards.
    void Buy(std::string_view id) {
        Node(id).button->Select();
        game.Press(KeySpace);
    }
    /// What a row of texts reads, left to right.
    static std::string Read(const Component& row) {
        // Each text is followed by a bar, the last one too, and size tags are kept as written.
        std::string line;
        for (const Text* text : row.gameObject->GetAllInChildren<Text>()) line += text->GetText() + "|";
        return line;
    }

    Harness game;
    UpgradeDialog* tree;
};

TEST(SkillTree, TheTutorialsHarvestBuysAFirstSkillOnEveryDevice) {
    for (const Device device : {Device::Mouse, Device::Touch, Device::Gamepad}) {
        OpenTree run(6);
        SkillWidget& node = run.Node("revolver_heavy_rounds");
        // Mouse and touch go for the control itself; the gamepad ignores it and presses the given
        // button, relying on what is selected at that moment.
        const auto press = [&](const Component& control, Control padButton) {
            if (device == Device::Mouse) run.game.Click(*control.gameObject);
            if (device == Device::Touch) run.game.Tap(*control.gameObject);
            if (device == Device::Gamepad) run.game.Press(padButton);
        };
        const float damage = Helper::GetUpgradesAdjustedValue(Gun_BulletDamage);
        // The first press only selects the node. Buying takes the second one, on the unlock
        // button.
        press(node, PadDown);
        EXPECT_FALSE(node.IsPurchased());
        press(*run.tree->unlockButton, PadSouth);
        // The skill adds a fifth: a damage of 10 would become 12.
        EXPECT_FLOAT_EQ(Helper::GetUpgradesAdjustedValue(Gun_BulletDamage), damage * 1.2F);
        EXPECT_EQ(run.tree->woodAmountText->GetText(), std::to_string(6 - node.skill->price[0].amount));
        EXPECT_TRUE(run.tree->unlockedLabel->ActiveInHierarchy());
        EXPECT_FALSE(run.tree->unlockButton->Running());

        press(*run.tree->closeButton, PadEast);
        // Closing the tree must also lift the pause and the upgrade state, or the run would stay
        // frozen.
        EXPECT_FALSE(run.tree->Opened() || App::Paused() || OpenTree::Run().InUpgrades);
    }
}

TEST(SkillTree, ASkillNeedsOneParentAndItsWholePrice) {
    OpenTree run(0);
    run.Buy("revolver_heavy_rounds");
    run.game.Run(0.1F);
    EXPECT_FALSE(run.Node("revolver_heavy_rounds").IsPurchased());
    EXPECT_LT(run.tree->woodPrice->amountText->color.g, 0.8F);  // flashing red

    OpenTree::Run().Wood->Add(100);
    OpenTree::Run().Stone->Add(100);
    run.Buy("revolver_quick_draw");
    // There is enough wood now, but no parent has been bought, so the attempt must leave all 100.
    EXPECT_EQ(OpenTree::Run().Wood->Amount, 100);
    for (const char* id : {"revolver_heavy_rounds", "revolver_nimble_fingers", "revolver_quick_draw"}) run.Buy(id);
    // One bought parent is enough, although the other one is still missing.
    EXPECT_TRUE(run.Node("revolver_quick_draw").IsPurchased());
    EXPECT_FALSE(run.Node("revolver_hair_trigger").IsPurchased());  // its other parent

    const int wood = OpenTree::Run().Wood->Amount;
    // Buying an owned skill again, or one for which a single resource is short, must take nothing
    // at all; wood that could be paid is not taken in part.
    run.Buy("revolver_quick_draw");
    run.Buy("revolver_lead_storm");  // also wants scrap
    EXPECT_EQ(OpenTree::Run().Wood->Amount, wood);
    // The price shows a row only for the resources that the skill costs.
    EXPECT_TRUE(run.tree->scrapPrice->Running());
    EXPECT_FALSE(run.tree->goldPrice->Running());
}

TEST(SkillTree, TabsStepOnceWrapLockAndStartOver) {
    OpenTree run(0);
    run.game.Hold(KeyE);
    // A whole second of holding still counts as one step.
    run.game.Run(1);
    run.game.Release(KeyE);
    EXPECT_EQ(run.tree->selectedTabIndex, 1);
    // Goes from tab 1 back to 0, and the next press wraps round to the last tab, 5.
    run.game.Press(KeyQ);
    run.game.Hold(KeyQ);  // and still held when the tree closes
    run.game.Press(KeyDown);
    EXPECT_EQ(run.tree->selectedTabIndex, 5);
    EXPECT_EQ(run.tree->difficultyText->GetText(), "Unlock on Chapter 4");
    // A locked tab offers no statistics, and the Down key finds no skill to select in it.
    EXPECT_TRUE(run.tree->statCurrentInfo.empty());
    EXPECT_EQ(run.tree->selectedSkill, nullptr);

    run.game.Press(KeyTab);
    // The key goes up while the tree is closed. The reopened tree must start at the first tab and
    // still step by one, with nothing left over from that hold.
    run.game.Release(KeyQ);
    run.game.Press(KeyTab);
    EXPECT_EQ(run.tree->selectedTabIndex, 0);
    run.game.Press(KeyE);
    EXPECT_EQ(run.tree->selectedTabIndex, 1);
}

TEST(SkillTree, TheBubbleIsPutAwayAndThePauseMenuTakesTheKeys) {
    OpenTree run(50);
    const SkillWidget& node = run.Node("revolver_heavy_rounds");
    run.game.Tap(*node.gameObject);
    run.game.Tap({5, 5});
    EXPECT_FALSE(run.tree->skillInfoHolder->ActiveSelf());
    run.game.Tap(*node.gameObject);
    EXPECT_TRUE(run.tree->skillInfoHolder->ActiveSelf());

    run.game.ConnectGamepad();
    // Losing the gamepad opens the pause menu over the tree, while the node tapped before is still
    // the obvious target for Space.
    run.game.Push({.kind = DeviceEvent::Kind::Disconnected, .device = Device::Gamepad});
    run.game.Run(0.1F);
    run.game.Press(KeySpace);  // resumes, and buys nothing
    EXPECT_FALSE(node.IsPurchased());
    EXPECT_FALSE(OpenTree::Run().IsPauseDialogOpened());
    // Resuming closes only the menu. The tree stays open and keeps the game paused.
    EXPECT_TRUE(run.tree->Opened() && App::Paused());
}

TEST(SkillTree, CancellingANodeOrSteppingATabSelectsTheTabOnce) {
    OpenTree run(50);
    int selections = 0;
    for (SkillsTabWidget* tab : run.tree->SkillTabs) {
        tab->OnTabSelected.Subscribe(run.tree, [&](SkillsTabWidget&) { ++selections; });
    }
    SkillsTabWidget& tab = *run.tree->SkillTabs[0];
    SkillWidget& node = run.Node("revolver_heavy_rounds");
    run.game.Tap(*node.gameObject);
    // A copy of the pointers: comparing it later shows that the very same rows are still there,
    // not new ones with equal content.
    const std::vector<StatCurrentInfo*> rows = run.tree->statCurrentInfo;
    ASSERT_FALSE(rows.empty());

    run.game.Tap({5, 5});      // empty space
    EXPECT_EQ(selections, 0);  // so the highlight keeps its pulse and the rows stay
    EXPECT_EQ(run.tree->statCurrentInfo, rows);
    EXPECT_TRUE(std::ranges::all_of(rows, &Component::Running));
    EXPECT_TRUE(tab.tabContent->ActiveSelf() && tab.selectedHighlightRect->gameObject->ActiveSelf());
    EXPECT_EQ(run.tree->selectedSkill, nullptr);
    EXPECT_FALSE(node.Selected || run.tree->skillInfoHolder->ActiveSelf());
    run.game.Tap(*node.gameObject);
    EXPECT_EQ(run.tree->selectedSkill, &node);

    run.game.Press(KeyE);
    // One event for the step, counted over all tabs, so neither a repeated selection nor one of
    // the old tab goes unnoticed.
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(run.tree->selectedTabIndex, 1);
    EXPECT_TRUE(run.tree->SkillTabs[1]->button->IsSelected());
}

TEST(SkillTree, RowsExplainSkillsAndStatistics) {
    OpenTree run(200, kAllTabsOpen);
    // References to the dialog's own lists, so the indices below read whatever rows the latest
    // selection has filled in.
    const auto& rewards = run.tree->skillTitleInfo->statValues;
    const auto& stats = run.tree->statCurrentInfo;
    run.tree->SkillTabs[3]->button->Select();
    run.Node("explosive_dynamite").button->Select();
    EXPECT_EQ(run.Read(*rewards[2]), "Blast radius|1.8<size=28> m</size>|");
    EXPECT_EQ(run.Read(*stats[0]), "Dynamite sticks|1|");
    // The statistic is listed before the skill is owned, with a lock on it that the purchase
    // removes.
    EXPECT_TRUE(stats[0]->lockedObject->ActiveSelf());

    run.Buy("explosive_dynamite");
    EXPECT_FALSE(rewards[1]->Running() || stats[0]->lockedObject->ActiveSelf());
    run.Node("explosive_short_fuse").button->Select();
    // Before buying, the row reads present value, new value and difference: 10 - 2 = 8.
    EXPECT_EQ(run.Read(*rewards[0]), "Throw interval|10|8|-2<size=28> s</size>|");
    run.Buy("explosive_black_powder");
    // Once the skill is owned there is nothing left to compare, and the row shows just its gain.
    EXPECT_EQ(run.Read(*rewards[0]), "Blast damage|+5<size=28> dmg</size>|");
    run.Buy("explosive_double_trouble");
    EXPECT_EQ(run.Read(*stats[0]), "Dynamite sticks|2|");
    EXPECT_EQ(run.Read(*stats[1]), "Blast damage|16<size=14> dmg</size>|");
}

void ExpectSoundBubble(const UpgradeDialog& tree, const SkillWidget& node) {
    SCOPED_TRACE(node.skill->id);
    ASSERT_EQ(tree.selectedSkill, &node);
    const Bounds2 bubble = RectTransform::Of(*tree.skillInfoHolder)->WorldBounds();
    const Bounds2 screen = tree.canvas->Rect().WorldBounds();
    // Both are upright rectangles, so having two opposite corners on the screen means that the
    // whole bubble is.
    EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max));
    // Even with a margin of 63 added, the bubble must not reach the node's centre, so it cannot
    // cover the node that it describes.
    EXPECT_FALSE(bubble.Grown(63).Contains(Vec2(node.Position())));
    for (const Text* text : tree.gameObject->GetAllInChildren<Text>())
        EXPECT_FALSE(text->Overflows()) << text->GetText();
}

/// Visits every node that the direction keys lead to from the tab's button.
void Browse(OpenTree& run, const SkillsTabWidget& tab) {
    std::vector<Selectable*> reached{tab.button->navigation.down};
    // The list grows while it is walked, so it is indexed; an iterator would be invalidated by
    // push_back.
    for (size_t i = 0; i < reached.size(); ++i) {
        reached[i]->Select();
        run.game.Step();
        ExpectSoundBubble(*run.tree, *reached[i]->gameObject->Get<SkillWidget>());
        // Tries to buy the node, because the bubble's texts can change with the purchase and have
        // to fit both ways.
        run.game.Press(PadSouth);
        ExpectSoundBubble(*run.tree, *reached[i]->gameObject->Get<SkillWidget>());
        for (const Move move : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            Selectable* next = Use<EventSystem>().Neighbour(*reached[i], move);
            // The tab's button is left out since Up leads back to it, and known nodes are not
            // added again, which is what ends the loop.
            if (next && next != tab.button && std::ranges::count(reached, next) == 0) reached.push_back(next);
        }
    }
    EXPECT_EQ(reached.size(), tab.skillsWidgets.size());
    EXPECT_GE(run.tree->statsHolder->Size().y, run.tree->statsHolder->parts.layout->ContentSize().y);
}

TEST(SkillTree, EveryNodeIsReachedAndItsBubbleStaysOnScreen) {
    const Vec2 screens[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
    for (int gun = 0; gun < 6; ++gun) {
        // Six guns share three screen shapes: guns 0 and 3 get the first, 1 and 4 the second, 2
        // and 5 the third.
        OpenTree run(999, kAllTabsOpen, {.gun = gun, .screenSize = screens[gun % 3]});
        const auto& groups = App::Database->upgradesDB.upgradeGroup;
        const UpgradeGroup& own = *std::ranges::find(groups, gun, &UpgradeGroup::gunIndex);
        // Compares addresses: the widget has to point at the database's own entry.
        EXPECT_EQ(run.tree->SkillTabs[0]->skillsWidgets[0]->skill, own.upgrades.data());
        for (const SkillsTabWidget* tab : run.tree->SkillTabs) {
            tab->button->Select();
            for (const SkillWidget* node : tab->skillsWidgets) {
                for (const UpgradeReward& reward : node->skill->upgradeRewards) {
                    if (reward.suffixType != UpgradeSuffixEnum::Suffix_Percentage) continue;
                    // A percentage of a base value of 0 would be a skill that does nothing.
                    EXPECT_GT(Helper::GetStatBaseValue(reward.upgradeType), 0) << node->skill->id << ": a share of 0";
                }
            }
            Browse(run, *tab);
            // The first tab is the one that belongs to the gun, so the other guns check just that;
            // gun 0 goes through all of them.
            if (gun > 0) break;
        }
    }
}

TEST(SkillCatalogue, SellsExactlyWhatTheRulesRead) {
    Harness game;
    game.RunToMenu();
    std::set<UpgradeTypeEnum> sold;
    for (const UpgradeGroup& group : App::Database->upgradesDB.upgradeGroup) {
        for (const BaseUpgrade& skill : group.upgrades) {
            EXPECT_TRUE(Use<Localization>().Has(skill.title)) << skill.title;
            for (const UpgradeReward& reward : skill.upgradeRewards) sold.insert(reward.upgradeType);
        }
    }
    const std::set unread{Gun_BulletCriticalDamageChance, Frost_OnCharacterDamageFreezeEnemiesUnlock,
                          Exp_ExplodingEnemyDamage, Mystic_HealerHealAmount, Gun_ExploderEnemyInstantDeathUnlock};
    // Covers the types numbered from 0 to this one. A type added after it would go unchecked until
    // the bound is moved.
    for (int i = 0; i <= int(Gun_ExplodingProjectileUnlock); ++i) {
        const auto type = UpgradeTypeEnum(i);
        // Two booleans that must differ: a type is either sold or listed as unread. Being both
        // fails, and so does being neither.
        EXPECT_NE(sold.contains(type), unread.contains(type)) << NameOf(type);
    }
}

TEST(SkillCatalogue, FaultyDataIsRejected) {
    Harness game;
    game.RunToMenu();
    std::stringstream original;
    original << std::ifstream(Engine::Current().setup.assetFolder / "data/skills.json").rdbuf();
    struct Fault {
        std::string_view find, replace, complaint;
    };
    // Each replacement leaves valid JSON, so the complaint comes from the rules and not from the
    // parser. The first one gives an empty reward list and moves the real one to a key that is not
    // read.
    const Fault faults[] = {{R"("upgradeRewards": [)", R"("upgradeRewards": [], "ignored": [)", "needs a reward"},
                            {"Exp_DynamiteUnlock", "Exp_DynamiteTwoSticks_Unlock", "three rewards"},
                            {R"("parents": [])", R"("parents": ["fire_tinder"])", "unknown parent"},
                            {R"("parents": [])", R"("parents": ["revolver_hair_trigger"])", "circular"},
                            {R"("gun": "gun/crossbow")", R"("ignored": 0)", "exactly one tree"},
                            {R"("id": "fire_tinder")", R"("id": "revolver_ricochet")", "has this id"},
                            {R"("column": -3)", R"("column": -2)", "lies on"}};
    for (const Fault& fault : faults) {
        std::string text = original.str();
        // Changes the first match only. If the text is no longer in the file, find returns npos
        // and replace throws std::out_of_range, so a stale entry cannot pass unnoticed.
        text.replace(text.find(fault.find), fault.find.size(), fault.replace);
        const auto file = game.DataFolder() / "skills.json";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read.
        std::ofstream(file) << text;
        try {
            ReadUpgrades(DataReader::Open(file), *App::Database);
            ADD_FAILURE() << "accepted: " << fault.replace;
        } catch (const DataError& error) {
            // Being rejected is not enough: the message must name this fault, or another rule
            // could have caught it by chance.
            EXPECT_NE(std::string_view(error.what()).find(fault.complaint), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
