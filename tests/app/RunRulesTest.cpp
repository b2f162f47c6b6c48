/*
 * Tests rules that hold during a run, such as slow motion, skill rewards, the pause on a lost
 * device and camera shake, and the rounding and prices of permanent gun levels. The fixture starts
 * a run before each of its tests, which then act on the current Game and let simulated time pass.
 * The last test needs no run and works on a gun made up for it.
 */
#include <gtest/gtest.h>

#include "app/camera/CameraRigManager.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/render/VirtualCamera.h"
#include "support/Harness.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

struct RunRules : testing::Test {
    RunRules() { harness.StartRun(); }
    static Game& Run() { return *Game::Current(); }
    Harness harness;
};

TEST_F(RunRules, AHitSlowsTheWorldAndItRecoversEvenAfterALongFrameOrAPause) {
    Run().playerBehaviour->TakeDamage(1, false);
    harness.Step(5);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.9F);
    harness.Run(0.6F);
    EXPECT_NEAR(Time::Scale(), 0.5F, 0.02F);
    App::PauseGame();
    harness.Run(1);
    EXPECT_EQ(Time::Scale(), 0);
    App::ResumeGame();
    harness.Step();
    // The slowdown goes on from the 0.5 it had before the pause, neither jumping to 1 nor using up
    // its time while paused.
    EXPECT_NEAR(Time::Scale(), 0.5F, 0.02F);
    harness.Run(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunRules, RewardsCompoundInPurchaseOrderAndSpendTheirPrice) {
    using enum UpgradeTypeEnum;
    using enum UpgradeSuffixEnum;
    const BaseUpgrade flat{.price = {{ResourceType::wood, 3}},
                           .upgradeRewards = {{true, Exp_DynamiteDamage, Suffix_Damage, 5}}};
    const BaseUpgrade half{.upgradeRewards = {{true, Exp_DynamiteDamage, Suffix_Percentage, 50}}};
    UpgradesManager& skills = *Run().skillsManager;
    Run().Wood->Add(7);
    skills.Purchase(flat);
    EXPECT_EQ(Run().Wood->Amount, 7) << "not in the catalogue";

    // Purchase ignores an upgrade that the catalogue lacks, so both are entered before they are
    // bought in earnest.
    skills.allSkills.insert(skills.allSkills.end(), {{&flat}, {&half}});
    skills.Purchase(half);
    skills.Purchase(flat);
    EXPECT_EQ(Helper::GetUpgradesAdjustedValue(Exp_DynamiteDamage), 20);
    EXPECT_EQ(Run().Wood->Amount, 4);
    skills.Purchase(half);
    // Both totals fit a start of 10. First half and then flat give 10 × 1.5 + 5 = 20; buying half
    // again gives (10 + 5) × 1.5 = 22.5, so a repeated upgrade counts once, at its latest place.
    EXPECT_EQ(Helper::GetUpgradesAdjustedValue(Exp_DynamiteDamage), 22.5F);
    EXPECT_FALSE(Helper::IsCurrentStatPreviewUnlocked(Exp_DynamiteDamage));
}

TEST_F(RunRules, LosingADevicePausesTheRun) {
    // A gamepad must be connected first, so that there is one to lose.
    harness.ConnectGamepad();
    harness.Push({.kind = DeviceEvent::Kind::Disconnected, .device = Device::Gamepad});
    harness.Step();
    EXPECT_TRUE(App::Paused());
    EXPECT_TRUE(Run().IsPauseDialogOpened());
}

TEST_F(RunRules, AShakeRisesAndFallsAndLeavesNoCameraTrembling) {
    CameraRigManager& rig = *Run().CameraRigManager;
    rig.SetActiveVirtualCamera(0);
    rig.ShakeExplosion(4);
    harness.Run(0.25F);
    EXPECT_FLOAT_EQ(rig.GetVirtualCamera(0).noiseAmplitude, 1.8F);
    // The camera changes in the middle of a shake, when camera 0 still trembles at 1.8. The sum at
    // the end takes in both cameras, so a tremble left on the abandoned one would show.
    rig.SetActiveVirtualCamera(1);
    rig.ShakeDamageTaken();
    harness.Run(0.25F);
    EXPECT_EQ(rig.GetVirtualCamera(0).noiseAmplitude + rig.GetVirtualCamera(1).noiseAmplitude, 0);
}

TEST(PermanentLevels, RoundHalvesToEvenAndCostTenMoreEach) {
    Harness harness;
    harness.Step();
    constexpr auto kDamage = GunStatName::GUN_STAT_DAMAGE;
    const GunConfig gun{.displayName = "TOY", .gunStats = {{kDamage, 1, 0.125F, 3, 25}}};
    // From 1 in steps of 0.125 the values are 1.125, 1.25 and 1.375. The halves are exact in
    // binary and go to the even digit: 1.12 is rounded down and 1.38 up.
    for (const float expected : {1.12F, 1.25F, 1.38F}) {
        EXPECT_FALSE(Helper::IsMaxLevelReached(gun, kDamage));
        App::gameSaveData.UpgradeStatByOneLevel("TOY", kDamage);
        EXPECT_EQ(Helper::GetCurrentGunStatValue(gun, gun.gunStats[0]), expected);
    }
    // Three levels are bought, so the price is 25 + 3 × 10 = 55, and the limit of 3 is reached.
    EXPECT_EQ(Helper::GetGunStatUpgradePrice(gun, kDamage), 55);
    EXPECT_TRUE(Helper::IsMaxLevelReached(gun, kDamage));
}

}  // namespace
}  // namespace game
