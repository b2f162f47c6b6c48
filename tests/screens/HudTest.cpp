/*
 * Plays the real game through the harness and reads what the HUD and the widgets in the world
 * show. A test brings the game to a run or a night, changes it by input, by time or by writing to
 * game objects, then looks the widgets up in the scene and compares their text, alpha or fill with
 * the game's own values. Waits matter throughout, since many widgets fade or trail behind the
 * value they show; RunUntil is used where the moment is not fixed.
 */
#include <gtest/gtest.h>

#include "app/run/DebugWidget.h"
#include "app/run/DifficultyManager.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Screen.h"
#include "screens/feedback/AmmoInfoWidget.h"
#include "screens/feedback/CharacterSkillInfoWidget.h"
#include "screens/feedback/DamageDialog.h"
#include "screens/feedback/DamageFloatingInfo.h"
#include "screens/feedback/MouseCursorDialog.h"
#include "screens/feedback/ReloadingFloatingWidget.h"
#include "screens/hud/DayNightInfoDialog.h"
#include "screens/hud/DayNightInfoWidget.h"
#include "screens/hud/HealthPointWidget.h"
#include "screens/hud/HudKit.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/hud/ResourceIncreasePopup.h"
#include "screens/pause/PauseDialog.h"
#include "screens/prompts/ResourceInfoWidget.h"
#include "screens/prompts/TotemWidget.h"
#include "screens/worldwidgets/ResourceAdditionGroupInfo.h"
#include "screens/worldwidgets/ResourceFloatingInfo.h"
#include "screens/worldwidgets/ResourceHealthInfo.h"
#include "screens/worldwidgets/ResourceTypeHoverInfo.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "support/Harness.h"
#include "world/loot/TotemObject.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"
#include "world/resources/WoodResourceBehaviour.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game {
namespace {

// Finds hidden widgets too, so a test can check that something is not showing. The result is
// dereferenced unchecked: a T has to exist in the scene, which means the run must have been
// started first.
template <class T>
T& The() {
    return *FindInScene<T>(Search::IncludeInactive);
}
PlayerBehaviour& Player() { return *Game::Current()->playerBehaviour; }
GameObject& HudPart(std::string_view name) { return *The<PlayerInfoDialog>().gameObject->Find(name); }

/// The row as it is seen, left to right: '#' for a full heart and '.' for an empty one.
std::string Hearts() {
    std::string row;
    for (const auto* heart :
         The<PlayerInfoDialog>().healthPointPool->gameObject->GetAllInChildren<HealthPointWidget>()) {
        row += heart->heart->color.a > 0.5F ? '#' : '.';
    }
    return row;
}

TEST(Hud, HeartsFollowHealthAlsoWhenItChangesBehindTheSkillTree) {
    Harness game;
    game.StartRun();
    EXPECT_EQ(Hearts(), "###");
    Player().TakeDamage(2, false);
    // The red outline is caught near its peak here and must have faded completely 1.5 seconds
    // later.
    game.Run(0.15F);
    EXPECT_GT(The<DamageDialog>().damageOutlineImage->color.a, 0.5F);
    game.Run(1.5F);
    EXPECT_EQ(Hearts(), "#..");
    EXPECT_EQ(The<DamageDialog>().damageOutlineImage->color.a, 0);
    Player().Heal();
    EXPECT_EQ(Hearts(), "##.");

    struct Change {
        int maximum, health;
        const char* row;
    };
    // Grows the row, shrinks it and grows it again, so hearts have to be added, dropped and
    // brought back, with the full ones still at the left.
    for (const Change change : {Change{5, 3, "###.."}, Change{4, 2, "##.."}, Change{5, 3, "###.."}}) {
        game.Press(Control::KeyTab);
        EXPECT_EQ(The<PlayerInfoDialog>().canvasGroup->alpha, 0);
        Player().MaxHealth = change.maximum;
        Player().CurrentHealth = change.health;
        // Writing the two fields tells nobody, so the event is raised by hand. It arrives while
        // the HUD is hidden behind the skill tree, and the row must be right as soon as the HUD
        // returns.
        Player().OnMaxHealthChanged.Raise();
        game.Press(Control::KeyTab);
        EXPECT_EQ(The<PlayerInfoDialog>().canvasGroup->alpha, 1);
        EXPECT_EQ(Hearts(), change.row);
    }
}

TEST(Hud, GainsAddUpBesideTheirCounterAndFadeEvenWhilePaused) {
    Harness game;
    game.StartRun();
    Resource& wood = *Game::Current()->Wood;
    const auto& popup = *HudPart("woodCounter").GetInChildren<ResourceIncreasePopup>();
    wood.Add(1);
    wood.Add(2);  // in the same frame
    game.Run(0.3F);
    wood.Add(1);
    Game::Current()->Stone->Add(7);
    // Gains that arrive while the popup is up join its sum, 1 + 2 + 1. Stone has a counter of its
    // own, the one called metalAmountText, and must not leak into this popup.
    EXPECT_EQ(popup.amountText->GetText(), "+4");
    EXPECT_EQ(The<PlayerInfoDialog>().woodAmountText->GetText(), "4");
    EXPECT_EQ(The<PlayerInfoDialog>().metalAmountText->GetText(), "7");

    App::PauseGame();
    // Game time stands still from here, so the popup's hold and fade have to run on real time:
    // full at 1.4 seconds, gone at 2.
    game.Run(1.4F);
    EXPECT_EQ(popup.canvasGroup->alpha, 1);
    game.Run(0.6F);
    EXPECT_EQ(popup.canvasGroup->alpha, 0);
    wood.Add(1);
    // Once faded, the popup starts a new sum at +1 instead of going on to +5.
    EXPECT_EQ(popup.amountText->GetText(), "+1");
    game.Click(HudPart("woodCounter"));
    EXPECT_EQ(wood.Amount, 5) << "the debug button must be dead";
}

TEST(Hud, TheDebugButtonHidesItOnlyWhileDebugging) {
    Harness game;
    game.StartRun();
    const GameObject& button = *The<DebugWidget>().gameObject;
    // With debugging off, the click must change nothing; afterwards each click toggles both
    // dialogs.
    game.Click(button);
    EXPECT_TRUE(The<PlayerInfoDialog>().Opened());
    App::DebugEnabled = true;
    for (const bool shown : {false, true}) {
        game.Click(button);
        EXPECT_EQ(The<PlayerInfoDialog>().Opened(), shown);
        EXPECT_EQ(The<DayNightInfoDialog>().Opened(), shown);
    }
    // The flag is static and would outlive this harness, so it is put back for the tests that
    // follow.
    App::DebugEnabled = false;
}

TEST(Hud, ClockBannersAndBonusFollowADayAndANight) {
    Harness game;
    game.StartRun();
    auto& clock = The<DayNightInfoWidget>();
    // The clock shows the nearest 20 minutes: 3.75 hours is 03:45 and reads 03:40, while 8.25 is
    // 08:15 and reads 08:20. Keep 10 hours last, because the dial's angle is checked against it
    // below.
    for (const auto& [hours, shown] :
         {std::pair{3.75F, "03:40"}, {8.25F, "08:20"}, {8.75F, "08:40"}, {24.F, "00:00"}, {10.F, "10:00"}}) {
        clock.ProcessTime(hours);
        EXPECT_EQ(clock.timeText->GetText(), shown);
    }
    // DeltaAngle makes the check independent of whether the angle is reported as -60 or 300.
    EXPECT_NEAR(DeltaAngle(0, clock.daynightCircleRect->gameObject->LocalEuler().z), -60, 0.01F);
    EXPECT_EQ(clock.dayText->GetText(), "DAY 1/5");

    game.StartNight();
    // Nothing here fights back, so the immunity keeps the player alive until the night is ended by
    // hand.
    Player().SetImmuneToDamageForDuration(1000);
    const auto& banners = The<DayNightInfoDialog>();
    ASSERT_TRUE(game.RunUntil([&] { return banners.nightCanvasGroup->alpha == 1; }, 1));
    EXPECT_EQ(banners.nightStartInfoText->GetText(), "NIGHT 1");
    ASSERT_TRUE(game.RunUntil([&] { return clock.dayText->GetText() == "NIGHT 1/5"; }, 8));
    EXPECT_EQ(clock.skullCanvasGroup->alpha, 1);
    EXPECT_FALSE(The<CharacterSkillInfoWidget>().Running()) << "the special skill is still locked";

    const int coins = Game::Current()->Coins->Amount;
    Game::Current()->enemyManager->ForceKillAllEnemies();
    ASSERT_TRUE(game.RunUntil([&] { return clock.dayText->GetText() == "DAY 2/5"; }));
    game.Run(4);
    EXPECT_EQ(banners.dayStartInfoText->GetText(), "DAY 2");
    // Killing the enemies may itself earn coins. Taking those off the gain leaves the reward for
    // surviving the night.
    EXPECT_EQ(Game::Current()->Coins->Amount - coins - Game::Current()->coinsFromEnemies,
              Game::Current()->difficultyManager->GetNightCoinsReward());
    EXPECT_EQ(clock.sunCanvasGroup->alpha, 1);
    EXPECT_EQ(The<AmmoInfoWidget>().canvasGroup->alpha, 0);
}

TEST(Hud, AFightShowsCrosshairNumbersRoundsReloadAndRecharge) {
    Harness game({.profile = Profile::Maxed});
    game.StartNight();
    Player().SetImmuneToDamageForDuration(1000);
    EnemyBehaviour* enemy =
        Game::Current()->enemyManager->SpawnEnemyAt(EnemyKind::smasher, Player().Position() + kRight * 3.F);
    // Enough health to outlast the checks; if the enemy died early, there would be nothing left to
    // shoot at or aim the crosshair at.
    enemy->CurrentHealth = enemy->MaxHealth = 100000;
    const GunBehaviour& gun = *Player().gunBehaviour;
    ASSERT_TRUE(game.RunUntil([] { return FindInScene<DamageFloatingInfo>() != nullptr; }));
    ASSERT_TRUE(game.RunUntil([&] { return gun.CurrentClipSize < gun.MaxClipSize; }));
    EXPECT_EQ(The<AmmoInfoWidget>().ammoInfo->GetText(), fmt::format("{}/{}", gun.CurrentClipSize, gun.MaxClipSize));
    EXPECT_GT(The<CharacterSkillInfoWidget>().progressImage->fillAmount, 0);

    const RectTransform& crosshair = *The<MouseCursorDialog>().enemytargetingCursor;
    EXPECT_TRUE(crosshair.Running());
    // The crosshair belongs to the fight and must vanish during a pause. The second press resumes
    // the game, which the wait for the reload needs.
    game.Press(Control::KeyP);
    EXPECT_FALSE(crosshair.Running());
    game.Press(Control::KeyP);

    const GameObject& ring = *The<ReloadingFloatingWidget>().reloadProgressObject;
    ASSERT_TRUE(game.RunUntil([&] { return gun.Reloading; }));
    EXPECT_TRUE(ring.ActiveSelf());
    ASSERT_TRUE(game.RunUntil([&] { return !gun.Reloading; }));
    game.Run(0.1F);
    EXPECT_FALSE(ring.ActiveSelf());

    // The blow comes from the player's left, which the indicator shows as a half turn, so an angle
    // of 0 stands for the right.
    The<DamageDialog>().ShowDamageDirection(Player().Position() - kRight * 5.F);
    game.Step();
    EXPECT_NEAR(The<DamageDialog>().damageDirectionRect->gameObject->LocalEuler().z, 180, 1);
}

TEST(Hud, OnScreenButtonsWorkTheirActions) {
    Harness game;
    game.StartRun();
    game.Tap(HudPart("SkillsButton"));
    EXPECT_TRUE(The<UpgradeDialog>().Opened());
    game.Press(Control::KeyEscape);
    game.Tap(HudPart("PauseButton"));
    EXPECT_TRUE(The<PauseDialog>().Opened());
    game.Press(Control::KeyEscape);

    game.StartNight();
    Game::Current()->enemyManager->SpawnEnemyAt(EnemyKind::shambler, Player().Position() + kRight * 3.F);
    // The tap makes touch the device in use. Even so the fire button stays hidden while the gun
    // shoots by itself, and it is needed once autoShot is 0.
    game.Tap(Vec2{300, 200});
    EXPECT_FALSE(HudPart("FireButton").ActiveInHierarchy());
    App::settingsSaveData.autoShot = 0;
    game.Step();
    // Pushes the touch without a matching release, so the finger stays on the button until the gun
    // has fired.
    game.Push({.kind = DeviceEvent::Kind::TouchDown, .value = Harness::ScreenPoint(HudPart("FireButton"))});
    const GunBehaviour& gun = *Player().gunBehaviour;
    EXPECT_TRUE(game.RunUntil([&] { return gun.CurrentClipSize < gun.MaxClipSize; }, 4));
}

TEST(Hud, ThePointerShowsForAMouseInEveryScene) {
    Harness game;
    const auto expectPointerFollowsDevice = [&game] {
        game.Tap(Vec2{2, 400});
        EXPECT_FALSE(Use<Screen>().cursorVisible);
        game.Click(Vec2{2, 400});
        EXPECT_TRUE(Use<Screen>().cursorVisible);
    };
    game.RunToMenu();
    expectPointerFollowsDevice();
    game.RunToPreRun();
    expectPointerFollowsDevice();
    game.StartRun();
    // During the run the pointer is checked in the pause, opened here with P.
    game.Press(Control::KeyP);
    expectPointerFollowsDevice();
}

TEST(WorldWidgets, ANodesBarFollowsItsHealthAndLetsGoWhenItFalls) {
    Harness game;
    game.StartRun();
    ResourceBehaviour& tree = *FindInScene<WoodResourceBehaviour>();
    // Stands the player 1.4 from the tree, on the side facing the origin. No key is pressed: being
    // this close is enough for the chopping to start.
    Player().gameObject->SetPosition(tree.Position() + Direction(tree.Position(), kZero) * 1.4F);
    ASSERT_TRUE(game.RunUntil([&] { return tree.CurrentHealth < tree.MaxHealth; }, 5));
    const ResourceHealthInfo* bar = tree.healthInfo;
    ASSERT_TRUE(bar);
    EXPECT_FALSE(tree.typeHoverInfo);
    game.Run(0.25F);
    EXPECT_EQ(bar->healthInfoText->GetText(), fmt::format("{}/{}", tree.CurrentHealth, tree.MaxHealth));
    EXPECT_FLOAT_EQ(bar->progressImage->fillAmount, float(tree.CurrentHealth) / float(tree.MaxHealth));
    // The ghost bar trails the real one, so after 0.25 seconds it still shows the full health.
    EXPECT_EQ(bar->progressGhostImage->fillAmount, 1);

    ASSERT_TRUE(game.RunUntil([&] { return !tree.Alive(); }));
    game.Run(0.7F);
    EXPECT_FALSE(tree.healthInfo);
    // The bar is read after the tree has let go of it, so the widget has to be switched off and
    // kept, not destroyed.
    EXPECT_FALSE(bar->Running());
}

TEST(WorldWidgets, GainTextsTakeSpotsOfTheirOwnAndGiveThemBack) {
    Harness game;
    game.StartRun();
    const auto& spots = Game::Current()->campfire->resourceAdditionGroupInfo->possiblePositions;
    const auto freeSpots = [&spots] { return size_t(std::ranges::count(spots, true, &ResourceInfoSpot::isEmpty)); };
    // Asks for one text more than there are spots. With 3 spots the free count goes 2, 1, 0 and
    // stays at 0, so the extra text must cope without a spot and must not take one twice.
    for (size_t shown = 1; shown <= spots.size() + 1; ++shown) {
        The<WorldDialog>().ShowResourceAdditionText(1, Game::Current()->Wood->sprite);
        EXPECT_EQ(freeSpots(), spots.size() - std::min(shown, spots.size()));
    }
    App::PauseGame();
    // Unlike the resource popup on the HUD, these texts run on game time and keep their spots for
    // as long as the pause lasts.
    game.Run(2);
    EXPECT_EQ(freeSpots(), 0U);
    App::ResumeGame();
    game.Run(1.3F);
    EXPECT_EQ(freeSpots(), spots.size());
    EXPECT_FALSE(FindInScene<ResourceFloatingInfo>());
}

TEST(WorldWidgets, AShrineRefusesThePoorAndSellsOnceForAFullHold) {
    Harness game;
    game.StartRun();
    auto& shrine = Game::Current()->chestPool->TakeAt<FireTotem>(Player().Position() + kRight * 1.2F);
    shrine.Setup();
    ASSERT_TRUE(game.RunUntil([&] { return shrine.totemWidget->canvasGroup->alpha == 1; }, 1));
    // Space stays down from here to the end of the test. The missing resources first colour the
    // price, and even a long hold does not buy.
    game.Hold(Control::KeySpace);
    game.Run(0.13F);
    EXPECT_NE(shrine.totemWidget->woodPrice->amountText->color, kWhite);
    game.Run(2);
    EXPECT_FALSE(shrine.IsUnlocked);

    const auto& prices = shrine.upgrade->price;
    // Hands over twice the price, so that a second sale under the still-held key would be
    // affordable and would show.
    for (const ResourcePrice& price : prices) Game::Current()->GetResource(price.resourceType).Add(2 * price.amount);
    // Being able to pay is not enough: the hold has to be completed, which 1.1 seconds do not do
    // and 2 more do.
    game.Run(1.1F);
    EXPECT_FALSE(shrine.IsUnlocked);
    game.Run(2);
    EXPECT_TRUE(shrine.IsUnlocked);
    // Twice the price less one sale leaves exactly one price; a repeated sale would leave 0.
    EXPECT_EQ(Game::Current()->GetResource(prices[0].resourceType).Amount, prices[0].amount);
}

}  // namespace
}  // namespace game
