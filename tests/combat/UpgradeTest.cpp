/*
 * Checks that each kind of upgrade on sale really changes play. A table pairs every upgrade type
 * with a trial, which measures one quantity in a game, and with the direction that quantity should
 * move. Catalogue() boots a game to list what is sold, and Measure() then runs the trial in fresh
 * games with and without the skill, so that the two results can be compared. One test keeps the
 * table complete; the other runs once per row and covers every skill that carries the row's type.
 */
#include <gtest/gtest.h>

#include "combat/CombatTestKit.h"
#include "combat/UpgradeTrials.h"

namespace game {
namespace {
using namespace combat_test;
using namespace trials;
using enum UpgradeTypeEnum;

/// What the trial's measure does when the statistic grows or the flag is set.
enum Trend { kRises = 1, kFalls = -1 };

struct Case {
    UpgradeTypeEnum type;
    Trial trial;
    Trend trend;
};

// GoogleTest finds this by its name and uses it both in failure messages and, through
// PrintToStringParamName, for the test names. NameOf() therefore has to give a distinct name made
// of letters, digits and underscores.
void PrintTo(const Case& tried, std::ostream* out) { *out << NameOf(tried.type); }

// Trends are written for a positive amount; a skill with a negative amount is expected to do the
// opposite. A new upgrade type needs exactly one row here, since a missing or a doubled one fails
// the first test below.
constexpr Case kCases[] = {
    {Gun_BulletDamage, DamageOfAClip, kRises},
    {Gun_ReloadRate, PauseToReload, kRises},
    {Gun_FireRate, SecondsPerShot, kFalls},
    {Gun_ClipBulletsIncrease, ShotsInAClip, kRises},
    {Gun_MoveSpeedPenalty, WalkWithTheGun, kFalls},
    {Gun_FirstTwoBulletsShootsFasterUnlock, SecondsToSecondShot, kFalls},
    {Gun_FirstShotDoubleDamageUnlock, DamageOfAClip, kRises},
    {Gun_EveryFifthBulletDoesMoreDamageUnlock, DamageOfAClip, kRises},
    {Gun_ThreeMiddleBulletsDoesMoreDamageUnlock, DamageOfAClip, kRises},
    {Gun_BulletsPerShotIncrease, DamageOfAClip, kRises},
    {Gun_EveryEightBulletFromGunSideUnlock, DamageOfAClip, kRises},
    {Gun_ExplodingProjectileUnlock, DamageOfAClip, kRises},
    {Gun_BulletSpreadReducedByHalfUnlock, DamageToOne, kRises},
    {Gun_BulletBounceUnlock, DamageToACrowd, kRises},
    {Gun_BulletBounceChance, DamageToACrowd, kRises},
    {Gun_BulletBounceTowardsEnemyUnlock, DamageToABystander, kRises},
    {Gun_BulletSplitOnHitUnlock, DamageToACrowd, kRises},
    {Gun_BulletSplitOnHitChance, DamageToACrowd, kRises},
    {Gun_BulletSplitOnHitDamageReduction, DamageToACrowd, kFalls},
    {Gun_BulletPenetration, DamageToAFile, kRises},
    {Gun_OnBulletHitDamageReductionPenalty, DamageToAFile, kFalls},
    {Gun_OnBulletHitEnemySlowdownUnlock, WalkAfterBeingShot, kFalls},

    {Char_MaxHealth, HitsSurvived, kRises},
    {Char_MoveSpeed, WalkWithTheGun, kRises},
    {Char_ResourceCarryLimit, LogsCarried, kRises},
    {Char_ResourceCarryPenalty, WalkLostToALog, kRises},
    {Char_AxeDamage, DamageOfAChop, kRises},
    {Char_PickaxeDamage, DamageOfAPickBlow, kRises},
    {Char_WoodMiningSpeed, SecondsPerChop, kFalls},
    {Char_RockMiningSpeed, SecondsPerPickBlow, kFalls},

    {Fire_BurningBulletsUnlock, DamageToOne, kRises},
    {Fire_BurningBulletsChance, DamageToOne, kRises},
    {Fire_EnemyBurningDamagePerSecond, DamageOfABurn, kRises},
    {Fire_EnemyBurningDuration, DamageOfABurn, kRises},
    {Fire_FirstTickDoubleDamage, DamageOfABurn, kRises},
    {Fire_FireKnockdownChance, FelledByCatchingFire, kRises},
    {Fire_FireSpreadUnlock, BurnsSpread, kRises},
    {Fire_FireSpreadChance, BurnsSpread, kRises},
    {Fire_IgniteEnemiesOnDamageTaken, DamageFromHittingBack, kRises},

    {Exp_DynamiteUnlock, SticksPerSecond, kRises},
    {Exp_DynamiteThrowInterval, SticksPerSecond, kFalls},
    {Exp_DynamiteTwoSticks_Unlock, SticksPerSecond, kRises},
    {Exp_DynamiteThreeSticks_Unlock, SticksPerSecond, kRises},
    {Exp_DynamiteDamage, DamageOfAStick, kRises},
    {Exp_DynamiteExplosionRange, ReachOfAStick, kRises},
    {Exp_DynamiteSetEnemyOnFireUnlock, BurnsFromAStick, kRises},
    {Exp_DynamiteChanceToSetEnemyOnFire, BurnsFromAStick, kRises},
    {Exp_ExplodingEnemyDoubleDamageUnlock, DamageOfAnExploder, kRises},
    {Exp_ExplodingEnemyRange, ReachOfAnExploder, kRises},

    {Frost_FrostBulletsUnlock, DamageToOne, kRises},
    {Frost_FrostBulletsChance, DamageToOne, kRises},
    {Frost_FrostDamagePerSecond, DamageOfAFrost, kRises},
    {Frost_FrostDuration, DamageOfAFrost, kRises},
    {Frost_SpreadOnEnemyDeathUnlock, FrostsSpread, kRises},
    {Frost_SpreadChanceOnEnemyDeath, FrostsSpread, kRises},
    {Frost_FrostFootstepsUnlock, FootprintsPerStep, kRises},
    {Frost_FrostFootstepsChance, FootprintsPerStep, kRises},
    {Frost_IceCrawlerFrostExplosionRange, WidthOfAFrostZone, kRises},

    {Mystic_AutoDestroyResourceUnlock, HealthLeftInANearlyFelledTree, kFalls},
    {Mystic_EnemyDropWoodUnlock, WoodFromTheDead, kRises},
    {Mystic_EnemyDropWoodChance, WoodFromTheDead, kRises},
    {Mystic_EnemyDropStoneUnlock, StoneFromTheDead, kRises},
    {Mystic_EnemyDropStoneChance, StoneFromTheDead, kRises},
    {Mystic_EnemyDeathSpikeUnlock, DamageFromTheDead, kRises},
    {Mystic_EnemyDeathSpikeDamage, DamageFromTheDead, kRises},
    {Mystic_EnemyDeathSpikeChance, DamageFromTheDead, kRises},
    {Mystic_HealerHealsLessUnlock, HealthFromAHealer, kFalls},
    {Mystic_HealerDeathSlowsDownEnemiesUnlock, WalkAfterAHealerDies, kFalls},
    {Mystic_ThrowerFriendlyFireUnlock, DamageFromAThrower, kRises},
    {Mystic_ThrowerFriendlyFireDamage, DamageFromAThrower, kRises},
};

/// One reward of one skill. It holds ids, because every boot reads the catalogue afresh.
struct Offer {
    // A copy, because the harness that loaded the catalogue is gone once Catalogue() returns.
    UpgradeReward reward;
    std::string skill;
    /// The skills that lead to it from the top of its tree.
    std::vector<std::string> path;
    // The gun that the measured run starts with. It stays 0 for shrine skills and for trees whose
    // gunIndex is negative.
    int gun = 0;
};

std::vector<Offer> Catalogue() {
    Harness game;
    game.RunToMenu();
    const UpgradesDB& skills = App::Database->upgradesDB;
    std::vector<Offer> offers;
    const auto add = [&](const BaseUpgrade& skill, int gun) {
        std::vector<std::string> path;
        // Climbs through the first parent of each skill and puts it at the front. For C under B
        // under A the path grows from B to A, B and stops at A, which has no parents. The skill
        // itself is left out, and the links must not form a cycle, or the walk would not end.
        for (const BaseUpgrade* step = &skill; !step->parents.empty(); step = skills.Find(path.front())) {
            path.insert(path.begin(), step->parents.front());
        }
        // One offer for each reward, so a skill with two rewards is listed twice and is tried
        // under both types.
        for (const UpgradeReward& reward : skill.upgradeRewards) offers.push_back({reward, skill.id, path, gun});
    };
    for (const UpgradeGroup& tree : skills.upgradeGroup) {
        for (const BaseUpgrade& skill : tree.upgrades) add(skill, std::max(tree.gunIndex, 0));
    }
    for (const BaseUpgrade& skill : skills.shrineUpgrades) add(skill, 0);
    return offers;
}

/// Both runs have the same seed, so a skill that does nothing leaves the measure exactly as it was.
float Measure(Trial trial, const Offer& offer, bool bought) {
    Harness game({.gun = offer.gun});
    StartDay(game);
    // The path is granted in both runs, parents first, so the offered skill is the only difference
    // between them.
    for (const std::string& id : offer.path) GrantSkill(id);
    if (bought) GrantSkill(offer.skill);
    return trial(game);
}

TEST(Upgrades, EveryTypeThatIsSoldHasACase) {
    for (const Offer& offer : Catalogue()) {
        // Zero means a type is sold without a trial, and two would leave it unclear which trend
        // holds.
        EXPECT_EQ(std::ranges::count(kCases, offer.reward.upgradeType, &Case::type), 1) << offer.skill;
    }
}

class Upgrade : public testing::TestWithParam<Case> {};

TEST_P(Upgrade, ChangesPlayInEverySkillThatCarriesIt) {
    // Without 50, for example, the measure must move by more than 0.1 in the right direction. If
    // it is 0 without the skill, the bar is 0 too, and any rise passes.
    constexpr float kNoticeable = 0.002F;  // as a share of the measure
    const auto [type, trial, trend] = GetParam();
    std::vector<Offer> offers = Catalogue();
    std::erase_if(offers, [](const Offer& offer) { return offer.reward.upgradeType != GetParam().type; });
    // Without this, a type that nobody sells would pass, because the loop below would have nothing
    // to check.
    EXPECT_FALSE(offers.empty());
    for (const Offer& offer : offers) {
        const float without = Measure(trial, offer, false);
        const float with = Measure(trial, offer, true);
        // For a throw interval with an amount of -70, the falling trend of -1 turns into +1: a
        // shorter interval must give more sticks per second. An amount of zero or more keeps the
        // trend as the table has it.
        const auto sign = float(offer.reward.amount < 0 ? -trend : trend);
        EXPECT_GT((with - without) * sign, without * kNoticeable) << offer.skill << ": " << without << " to " << with;
    }
}

// Makes one test per row, named after its upgrade type, so a single type can be picked out with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Sold, Upgrade, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
