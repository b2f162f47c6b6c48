/*
 * Exercises controls in isolation, on a page built by the test itself, and then a singleton that
 * outlives scenes. The SpareControls fixture runs the game to the pre-run screen and lays an empty
 * page over it. Each test adds a component to that page, wires its fields by hand, shows it, and
 * then lets game time pass before looking at fills, scales or texts.
 */
#include <gtest/gtest.h>

#include "app/controls/Panel.h"
#include "app/controls/UiButtonAnimation.h"
#include "app/frame/App.h"
#include "app/frame/SingletonMono.h"
#include "app/run/Game.h"
#include "content/widgets/Buttons.h"
#include "screens/prompts/ProgressButtonInfo.h"
#include "support/Harness.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/UpgradeButton.h"
#include "world/skilltree/UpgradePriceWidget.h"

namespace game {

namespace {

namespace ui = content::ui;

/// Controls that no screen uses at present, on a page of their own over the paused pre-run screen.
class SpareControls : public testing::Test {
protected:
    SpareControls() {
        game.RunToPreRun();
        page =
            ui::Modal<CanvasGroup>(ui::ScreenCanvas(Harness::Root(), "Spare", ui::kSceneOrder + 1), "Page").gameObject;
    }
    // Builds a new text on each call, so two fields filled from it never share one.
    Text* AnyText() const { return &ui::Value(*page, "", ui::Sized(100, 50)); }

    Harness game;
    GameObject* page;
};

TEST_F(SpareControls, AHoldButtonFillsOnceAndDrainsFaster) {
    auto& hold = page->Add<ProgressButtonInfo>();
    hold.glowProgressCanvasGroup = &ui::Group(*page, "Glow");
    hold.progressImage = &ui::Box(*page, ui::Fill(), kWhite);
    hold.completeParticles = ui::Hidden(ui::Node(*page, "Sparks")).gameObject;
    int filled = 0;
    hold.OnProgressFilled.Subscribe(page, [&filled] { ++filled; });
    // Shown only once the fields above are wired, so the component has them when it becomes
    // active.
    page->SetActive(true);

    hold.SetActionButtonHeld(true);
    game.Run(1.25F);
    EXPECT_EQ(filled, 1);
    EXPECT_NEAR(hold.progressImage->fillAmount, 0.5F, 0.05F);
    hold.SetActionButtonHeld(false);
    // The bar was about half full on release, so to be empty in 0.2 seconds it has to drain by
    // roughly 2.5 full lengths a second.
    game.Run(0.2F);
    EXPECT_EQ(hold.Progress, 0);
}

TEST_F(SpareControls, APanelsButtonGrowsFollowsSubmitAndClosesIt) {
    const auto close = ui::MainButton<UpgradeButton>(*page, "Close", "", ui::Sized(300, 126));
    auto& press = page->Add<UiButtonAnimation>();
    press.rectTransform = close.body;
    press.buttonText = AnyText();
    auto& panel = page->Add<Panel>();
    panel.closeButton = panel.defaultCloseButton = close;
    int closed = 0;
    panel.closeCallback = [&closed] { ++closed; };

    panel.Show();
    panel.SelectDefault();
    game.Run(0.2F);
    // Selection scales the button's own object, while the press further down scales its body, so
    // the two effects are measured apart.
    EXPECT_FLOAT_EQ(close->gameObject->LocalScale().x, 1.1F);
    game.Click(*close->gameObject);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.Running());

    panel.Show();  // the press is heard from the second showing on
    // Keeps the held key from closing the panel, so the shrinking of the body can be seen by
    // itself.
    close->interactable = false;
    game.Hold(Control::KeySpace);
    game.Run(0.2F);
    EXPECT_FLOAT_EQ(close.body->gameObject->LocalScale().x, 0.9F);
    game.Release(Control::KeySpace);
    game.Run(0.2F);
    EXPECT_FLOAT_EQ(close.body->gameObject->LocalScale().x, 1);
}

TEST_F(SpareControls, APriceWidgetFollowsTheCountersAndDashesWhatIsNotAsked) {
    auto& widget = page->Add<UpgradePriceWidget>();
    for (Text** text : {&widget.inventoryWoodAmount, &widget.inventoryMetalAmount, &widget.inventoryGoldAmount,
                        &widget.woodPriceAmount, &widget.metalPriceAmount, &widget.goldPriceAmount}) {
        *text = AnyText();
    }
    page->SetActive(true);
    game.Step();
    // The stone counter feeds the field named for metal, and the stone price below does too.
    Game::Current()->Stone->Add(4);
    EXPECT_EQ(widget.inventoryMetalAmount->GetText(), "4");

    const BaseUpgrade skill{.price = {{ResourceType::stone, 9}}};
    SkillWidget node;
    node.skill = &skill;
    widget.OnWidgetSelected(node);
    // This is a dash for wood followed by 9 for stone, not a negative number.
    EXPECT_EQ(widget.woodPriceAmount->GetText() + widget.metalPriceAmount->GetText(), "-9");
}

class Keeper : public SingletonMonoDontDestroy<Keeper> {};

TEST(LastingSingleton, ComesFromItsTemplateOutlivesScenesAndIsNotMadeAgain) {
    Harness game;
    // Registered before the first Instance() call, which builds the object from this template.
    Assets<Template>::Register("Managers/Keeper",
                               [] { return Template([](GameObject& root) { root.Add<Keeper>(); }); });
    const Ref<Keeper> keeper = Keeper::Instance();
    game.RunToMenu();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(Keeper::Instance(), keeper.Get());
    Destroy(*keeper->gameObject);
    game.Step();
    // After the object is destroyed, Instance() gives nothing, although the template is still
    // registered.
    EXPECT_FALSE(Keeper::Instance());
}

}  // namespace

}  // namespace game
