/*
 * Walks through the screen before a run by gamepad and by finger, from input to the dialog or
 * engine state it should cause. Screens need time to react, so presses are spaced by short runs.
 */
#include "screens/MenuTestKit.h"
#include "screens/options/MainOptionsDialog.h"

namespace game::menu_tests {
namespace {
using enum Control;

void PressInTurn(Harness& game, std::initializer_list<Control> buttons) {
    for (const Control button : buttons) {
        game.Press(button);
        game.Run(0.3F);
    }
}

TEST(Camp, AGamepadReachesTheOptionsAndStillStartsTheRunAfterwards) {
    Harness game;
    game.ConnectGamepad();
    game.RunToPreRun();
    PressInTurn(game, {PadUp, PadSouth});
    ASSERT_TRUE(Get<MainOptionsDialog>().Opened());
    PressInTurn(game, {PadEast});
    // Closing the options must hand control back to the screen below, or the next two presses
    // would go nowhere.
    ASSERT_TRUE(PreRun().Opened());
    EXPECT_EQ(PreRun().GamePrepareState(), Page::Confirmed);
    PressInTurn(game, {PadDown, PadSouth});
    EXPECT_TRUE(game.RunUntil([] { return Game::Current()->InGameplay; }, 2));
}

TEST(Camp, AFingerQuitsTheGameAfterTheQuestion) {
    Harness game;
    game.RunToPreRun();
    game.Tap(Named(PreRun(), "Quit"));
    game.Run(0.3F);
    // The first tap merely raises the question; the engine is asked to quit by the yes button.
    EXPECT_FALSE(Engine::Current().QuitRequested());
    game.Tap(*Get<AreYouSureDialog>().yesButton->gameObject);
    EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST(Camp, TheHeroHoldsTheEquippedGun) {
    Harness game({.gun = 2});
    game.RunToPreRun();
    const auto& held = Named(*PreRun().mainSelection, "GunHolder").Children();
    // Exactly one child: no other gun may be left in the hand beside the equipped one.
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0]->name, Gun(2)->displayName);
}

}  // namespace
}  // namespace game::menu_tests
