/*
 * Plays the combat skills inside a running game and checks when they fire, what they wound and
 * when they stop. A Night starts a run, overrides the night number and supplies enemies as
 * targets; the tests then advance time through its harness and read the wounds. Most tests steer
 * the special skill by writing its RechargeTimer: Settle() empties it, then RunToFiring() puts it
 * on the brink. Cycle() and Skill() look up the current game, so a Night must be alive whenever
 * they are called. The dynamite tests use a profile without a special skill and wait for throws
 * instead.
 */
#include <gtest/gtest.h>

#include "app/run/Game.h"
#include "combat/CombatTestKit.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "combat/player/PlayerLookPoint.h"
#include "combat/skills/AxeSkill.h"
#include "combat/skills/BoomerangSkill.h"
#include "combat/skills/DamageAreaProjector.h"
#include "combat/skills/DynamiteBehaviour.h"
#include "combat/skills/DynamiteInfoWidget.h"
#include "combat/skills/DynamyteRecharger.h"
#include "combat/skills/LightningSkill.h"
#include "combat/skills/SpecialSkillSpawner.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Ui.h"
#include "support/Arena.h"
#include "support/Purchases.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {

using namespace combat_test;

// Unscoped, so that a value converts to the int that Night passes on as the character; the
// position in this list is therefore the number the game receives.
enum Character { kSheriff, kLumberjack, kRanger, kDrifter, kLamplighter, kTinker, kAlchemist, kStormcaller };

DayNightManager& Cycle() { return *Game::Current()->dayNightManager; }
// Null when the character's skill is not unlocked. Settle() and RunToFiring() dereference it
// unchecked, so they need a Night with the Maxed profile.
SpecialSkillBase* Skill() { return Game::Current()->specialSkillSpawner->specialSkill; }

/// A held night, with enemies that stand still and outlast any hit.
struct Night {
    // The arena is built from the harness that StartedAt() returns, so the run is already under
    // way and the night number set by the time anything is spawned.
    explicit Night(int character, int dayIndex = 0, Profile profile = Profile::Maxed)
        : game({.profile = profile, .character = character}), arena(StartedAt(dayIndex)) {
        arena.player->CurrentHealth = arena.player->MaxHealth = 1000;
    }

    Harness& StartedAt(int dayIndex) {
        game.StartRun();
        // The wait has to precede the override, because it looks for a DayIndex of 0 that the next
        // line may replace.
        game.RunUntil([] { return Cycle().DayIndex == 0; });
        Cycle().DayIndex = dayIndex;
        return game;
    }
    // The offset counts from the arena's origin, so a test that aims at a world position subtracts
    // arena.origin first.
    EnemyBehaviour& Dummy(Vec3 offset, EnemyKind kind = EnemyKind::shambler) const {
        return Toughen(arena.SpawnStill(kind, offset));
    }
    /// Runs to the frame in which the recharge is spent or full.
    void RunToFiring() {
        // Half a frame short of full, so the single step that follows crosses the threshold
        // whatever the timer held before.
        Skill()->RechargeTimer = Skill()->RechargeDuration - Harness::kFrame / 2;
        game.Step();
    }
    /// Lets whatever is in the air land, and empties the recharge.
    void Settle() {
        // The comma expression zeroes the timer and then yields false. The condition is thus never
        // met: the game runs the full 3 seconds, with the recharge pushed back to zero at each
        // check.
        game.RunUntil([] { return Skill()->RechargeTimer = 0, false; }, 3);
    }

    // Must stay declared before arena: members are initialised in this order, and arena's
    // initialiser already uses game.
    Harness game;
    Arena arena;
};

struct SkillCase {
    const char* name;
    Character character;
    float recharge;
    float enemyDistance;
    // Damage depends on the night, so it holds for day index 2 alone: ArrowRain deals 12 here but
    // 10 on the first night, and each Boomerang hit 28 instead of 26.
    int thirdNightDamage;
    // Seconds allowed between the end of the recharge and the first wound, which covers the time a
    // projectile needs to arrive.
    float firstHitWithin;
};

class EachSkill : public testing::TestWithParam<SkillCase> {};

TEST_P(EachSkill, WakesAtDuskDealsItsDamageAndSleepsAtDawn) {
    const SkillCase& expected = GetParam();
    Night night(expected.character, 2);
    // Settling before the dummy exists keeps earlier shots from wounding it and starts the
    // recharge from zero.
    night.Settle();
    EnemyBehaviour& enemy = night.Dummy(kRight * expected.enemyDistance);
    EXPECT_FLOAT_EQ(Skill()->RechargeDuration, expected.recharge);

    // Brackets the moment of firing. For Axes nothing may be wounded in the first 4.9 seconds, and
    // the first wound must then come within 0.1 + 0.6 = 0.7 seconds.
    night.game.Run(expected.recharge - 0.1F);
    EXPECT_EQ(Wounds(enemy), 0);
    ASSERT_TRUE(night.game.RunUntil([&] { return Wounds(enemy) > 0; }, 0.1F + expected.firstHitWithin));
    // The run stopped at the first frame with a wound, so this is the damage of the opening hit
    // and not a sum over later ones.
    EXPECT_EQ(Wounds(enemy), expected.thirdNightDamage);

    // Dawn comes early in a recharge. Even if the timer kept going for the 0.3 seconds after it,
    // it would stay below 0.6, short of the shortest recharge of 0.65, so no new shot starts in
    // between.
    night.game.RunUntil([] { return Skill()->RechargeTimer < 0.3F; });
    Cycle().StarNightToDayTransition();
    night.game.Run(0.3F);
    const float asleep = Skill()->RechargeTimer;
    night.game.Run(1);
    EXPECT_EQ(Skill()->RechargeTimer, asleep);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Skills, EachSkill,
                         testing::Values(SkillCase{"BulletCircle", kSheriff, 3, 4, 15, 0.4F},
                                         SkillCase{"Axes", kLumberjack, 5, 4, 14, 0.6F},
                                         SkillCase{"ArrowRain", kRanger, 5, 4.5F, 12, 0.45F},
                                         SkillCase{"Boomerang", kDrifter, 6, 4, 28, 0.5F},
                                         SkillCase{"Light", kLamplighter, 2, 3, 6, 0.3F},
                                         SkillCase{"FloatingGun", kTinker, 0.65F, 6, 21, 0.5F}),
                         [](const auto& each) { return each.param.name; });

TEST(Skills, OneThatIsNotUnlockedIsNotCreated) {
    const Night night(kSheriff, 0, Profile::Starter);
    EXPECT_EQ(Skill(), nullptr);
}

TEST(Skills, ArrowRainSparesWhatIsOutOfReachAndPlaysEachTime) {
    Night night(kRanger);
    night.Settle();
    const EnemyBehaviour& near = night.Dummy({3, 0, 0});
    const EnemyBehaviour& far = night.Dummy({6.5F, 0, 0});
    // Wounds add up over both volleys, 10 from each, so the second pass shows that the effect and
    // the damage repeat.
    for (const int total : {10, 20}) {
        night.RunToFiring();
        EXPECT_TRUE(Skill()->gameObject->Find("Effect")->ActiveSelf());
        night.game.Run(3);
        EXPECT_FALSE(Skill()->gameObject->Find("Effect")->ActiveSelf());
        EXPECT_EQ(Wounds(near), total);
    }
    EXPECT_EQ(Wounds(far), 0);
}

TEST(Skills, LightningMarksOpenGroundAndStrikesTwoSecondsLater) {
    Night night(kStormcaller, 1);
    night.Settle();
    night.RunToFiring();
    night.game.Run(0.5F);
    // No dummy has been placed yet, so the five bolts picked their spots without one to aim at.
    const auto bolts = Flying<LigtningProjectile>();
    ASSERT_EQ(bolts.size(), 5U);
    EXPECT_EQ(Showing<DamageAreaProjector>().size(), 5U);

    // The enemy is put under a bolt already on its way. With the 0.5 seconds above, the checks
    // fall 1.9 and 2.06 seconds after firing, on either side of the strike.
    const EnemyBehaviour& enemy = night.Dummy(bolts.front()->Position() - night.arena.origin);
    night.game.Run(1.4F);
    EXPECT_EQ(Wounds(enemy), 0);
    night.game.Run(0.16F);
    EXPECT_EQ(Wounds(enemy), 22);
    night.game.Run(0.5F);
    EXPECT_TRUE(Showing<DamageAreaProjector>().empty());

    Cycle().StarNightToDayTransition();
    EXPECT_FALSE(Skill()->Running());
}

TEST(Skills, OrbsBurnAndFreezeFromTheFifthNight) {
    {
        // The inner block ends this Night before the next one begins, so there is one current game
        // for Skill() to find. Day index 3 is the fourth night.
        const Night fourth(kAlchemist, 3);
        EXPECT_FALSE(Skill()->Running());
    }
    Night fifth(kAlchemist, 4);
    const EnemyBehaviour& enemy = fifth.Dummy({2.4F, 0, 0});
    EXPECT_TRUE(fifth.game.RunUntil([] { return !Showing<ZombieBurningVFX>().empty(); }, 3));
    EXPECT_TRUE(fifth.game.RunUntil([] { return !Showing<EnemyFrostVFX>().empty(); }, 3));
    EXPECT_TRUE(fifth.game.RunUntil([&] { return Wounds(enemy) > 0; }, 2));
    Cycle().StarNightToDayTransition();
    fifth.game.Run(0.3F);
    EXPECT_FALSE(Skill()->Running());
}

TEST(Skills, TheBoomerangHitsBothWaysAndComesBackEvenWithoutATarget) {
    Night night(kDrifter);
    night.Settle();
    night.RunToFiring();
    EXPECT_EQ(Flying<BoomerangProjectile>().size(), 1U);
    // With nobody to hit, the boomerang is gone again within 0.3 seconds.
    night.game.Run(0.3F);
    EXPECT_TRUE(Flying<BoomerangProjectile>().empty());

    const EnemyBehaviour& enemy = night.Dummy({4, 0, 0});
    night.game.Run(0.5F);
    night.RunToFiring();
    night.game.Run(1.6F);
    // One hit of 26 on the way out and one on the way back, 52 in all.
    EXPECT_EQ(Wounds(enemy), 2 * 26);
    EXPECT_TRUE(Flying<BoomerangProjectile>().empty());
}

TEST(Skills, AxesChooseDifferentEnemies) {
    Night night(kLumberjack);
    night.Settle();
    // Seen from the origin, the dummies lie about 23 degrees to one side and 16 to the other, so
    // one direction cannot pass for both. Axes and dummies are paired by index below, which also
    // fixes the order: the nearer dummy comes first.
    const std::array enemies{&night.Dummy({4, 0, 1.7F}), &night.Dummy({6, 0, -1.7F})};
    night.game.Run(0.5F);
    night.RunToFiring();
    night.game.Run(0.3F);
    const auto axes = Flying<ThrowingAxeProjectile>();
    ASSERT_GE(axes.size(), 2U);
    for (size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_LT(Angle(axes[i]->Forward(), enemies[i]->Position() - night.arena.player->Position()), 2);
    }
}

TEST(Skills, AnAxeThatHitsLateDoesNotCutItsNextFlightShort) {
    Night night(kSheriff, 0, Profile::Starter);
    // The return type is spelled out because a lambda would otherwise deduce a copy, and the test
    // compares the addresses of pooled axes. The launch point is 50 units up, far from the dummy.
    const auto launch = [&]() -> ThrowingAxeProjectile& {
        return Game::Current()->bulletPool->TakeAt<ThrowingAxeProjectile>(night.arena.origin + kUp * 50.F);
    };
    const EnemyBehaviour& enemy = night.Dummy({4, 0, 0});
    ThrowingAxeProjectile& axe = launch();
    night.game.Run(1.85F);
    // Moved onto the enemy by hand after 1.85 seconds of flight, so that the hit comes late.
    axe.gameObject->SetPosition(enemy.Position() + kUp);
    ASSERT_TRUE(night.game.RunUntil([&] { return !axe.Running(); }, 0.2F));
    EXPECT_EQ(Wounds(enemy), 10);

    // The check means something only if the pool hands back the same axe. Anything left from its
    // first flight that would stop it within a second then shows up as a failure.
    ASSERT_EQ(&launch(), &axe);
    night.game.Run(1);
    EXPECT_TRUE(axe.Running());
}

class Dynamite : public testing::Test {
protected:
    Dynamite() {
        night.Dummy({9, 0, 0});  // draws the gun
        night.game.RunUntil([&] { return night.arena.player->itemSwitcher->EquippedItem == PlayerItem::Gun; });
    }
    // False means that no stick was in the air for the whole time given, so failed waits add up to
    // a measured interval.
    bool RunToThrow(float longest) {
        return night.game.RunUntil([] { return !Flying<DynamiteBehaviour>().empty(); }, longest);
    }

    Night night{kSheriff, 0, Profile::Starter};
};

TEST_F(Dynamite, IsThrownTenSecondsAfterItIsBoughtAndBlastsWhatIsNear) {
    const auto& widget = *FindInScene<DynamiteInfoWidget>();
    EXPECT_FALSE(RunToThrow(11));
    EXPECT_EQ(widget.canvasGroup->alpha, 0);

    GrantSkill("explosive_dynamite");
    // Halfway through the ten seconds the widget must read 0.5. The waits of 5, 4.9 and 0.2
    // seconds then place the throw between 9.9 and 10.1 seconds after the purchase.
    EXPECT_FALSE(RunToThrow(5));
    EXPECT_EQ(widget.canvasGroup->alpha, 1);
    EXPECT_NEAR(widget.progressImage->fillAmount, 0.5F, 0.01F);
    EXPECT_FALSE(RunToThrow(4.9F));
    ASSERT_TRUE(RunToThrow(0.2F));

    night.game.Run(0.9F);
    const Vec3 stick = Flying<DynamiteBehaviour>().front()->Position();
    EXPECT_GT(Length(Flat(stick - night.arena.origin)), 3);
    ASSERT_EQ(Showing<DamageAreaProjector>().size(), 1U);
    EXPECT_LT(Length(Flat(Showing<DamageAreaProjector>().front()->Position() - stick)), 1);

    // The dummies are placed around the stick just before it blows up, 0.5 units away on one side
    // and 3.5 on the other, so only the first is within the blast.
    const EnemyBehaviour& near = night.Dummy(Flat(stick - night.arena.origin) + kForward * 0.5F);
    const EnemyBehaviour& far = night.Dummy(Flat(stick - night.arena.origin) - kForward * 3.5F);
    night.game.Run(0.25F);
    EXPECT_EQ(Wounds(near), 10);
    EXPECT_EQ(near.ragdollBehaviour->CurrentState, RagdollState::Ragdoll);
    EXPECT_EQ(Wounds(far), 0);
    EXPECT_TRUE(Showing<DamageAreaProjector>().empty());
    EXPECT_EQ(Showing<DynamiteExplosionVFX>().size(), 1U);
    night.game.Run(3);
    EXPECT_TRUE(Showing<DynamiteExplosionVFX>().empty());
}

TEST_F(Dynamite, EachUpgradeChangesTheThrowOrTheBlast) {
    using enum UpgradeTypeEnum;
    // A single purchase carries all seven rewards. An amount of -70 cuts the ten-second interval
    // to 3 seconds, and 59 raises the damage of 10 to 15.9, of which 15 is dealt.
    const BaseUpgrade everything{.upgradeRewards = {{.upgradeType = Exp_DynamiteUnlock},
                                                    {.upgradeType = Exp_DynamiteTwoSticks_Unlock},
                                                    {.upgradeType = Exp_DynamiteSetEnemyOnFireUnlock},
                                                    {.upgradeType = Exp_DynamiteChanceToSetEnemyOnFire, .amount = 200},
                                                    {.upgradeType = Exp_DynamiteThrowInterval, .amount = -70},
                                                    {.upgradeType = Exp_DynamiteExplosionRange, .amount = 100},
                                                    {.upgradeType = Exp_DynamiteDamage, .amount = 59}}};
    UpgradesManager& upgrades = *Game::Current()->skillsManager;
    upgrades.allSkills.push_back({&everything});
    upgrades.Purchase(everything);
    EXPECT_FALSE(RunToThrow(2.9F));
    ASSERT_TRUE(RunToThrow(0.2F));
    night.game.Run(0.9F);
    const auto sticks = Flying<DynamiteBehaviour>();
    ASSERT_EQ(sticks.size(), 2U);

    const EnemyBehaviour& enemy = night.Dummy(Flat(sticks.front()->Position() - night.arena.origin) - kRight * 3.F);
    ASSERT_TRUE(night.game.RunUntil([&] { return Wounds(enemy) > 0; }, 0.3F));
    EXPECT_EQ(Wounds(enemy), 15);
    EXPECT_FALSE(Showing<ZombieBurningVFX>().empty());
}

TEST_F(Dynamite, ThreeSticksFanOutFromLeftToRightAndDawnClearsTheirMarkers) {
    for (const char* id : {"explosive_dynamite", "explosive_triple_threat", "explosive_double_trouble"}) GrantSkill(id);
    Hero().gameObject->SetForward(kRight);
    ASSERT_TRUE(RunToThrow(11));
    night.game.Run(0.7F);
    const auto sticks = Flying<DynamiteBehaviour>();
    ASSERT_EQ(sticks.size(), 3U);
    const Vec3 right = Hero().gameObject->Right();
    // The dot product with the hero's right grows from left to right, so the sticks must come in
    // that order, with a gap of more than 0.1 between neighbours.
    EXPECT_LT(Dot(sticks[0]->Forward(), right), Dot(sticks[1]->Forward(), right) - 0.1F);
    EXPECT_GT(Dot(sticks[2]->Forward(), right), Dot(sticks[1]->Forward(), right) + 0.1F);

    EXPECT_EQ(Showing<DamageAreaProjector>().size(), 3U);
    // Dawn breaks while the sticks are still flying, so the markers have to be cleared by the
    // change of day and not by the blasts.
    Cycle().StarNightToDayTransition();
    night.game.Step();
    EXPECT_TRUE(Showing<DamageAreaProjector>().empty());
}

}  // namespace
}  // namespace game
