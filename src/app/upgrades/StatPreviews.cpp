/*
 * Prepares what the skill tree prints about a skill: the unit of a statistic, its value after
 * buying, whether its current value may be shown, and the lines an unlock skill brings. Values
 * come from GetStatBaseValue and GetUpgradesAdjustedValue, so they follow the same rules as play.
 * The rewards built here reuse UpgradeReward as a carrier for display, and are not purchases. The
 * unit table serves both those rewards and the printed suffix.
 */
#include "app/frame/Constants.h"
#include "app/run/Helper.h"
#include "engine/core/Localization.h"

// The half of Helper that tells the skill tree how to show a statistic. Nothing here changes play.
namespace game::Helper {
namespace {

using enum UpgradeTypeEnum;
using enum UpgradeSuffixEnum;

// The unit in which a statistic is shown, which is separate from the suffix of a reward that
// changes it: a reward of 10 percent on Gun_BulletDamage still changes a figure in Suffix_Damage.
// A type missing here gets no suffix in GetStatSuffix, and Suffix_Amount in Base.
std::optional<UpgradeSuffixEnum> UnitOf(UpgradeTypeEnum upgradeType) {
    switch (upgradeType) {
        case Gun_BulletDamage:
        case Fire_EnemyBurningDamagePerSecond:
        case Exp_DynamiteDamage:
        case Char_AxeDamage:
        case Char_PickaxeDamage:
        case Frost_FrostDamagePerSecond:
        case Exp_ExplodingEnemyDamage:
        case Mystic_EnemyDeathSpikeDamage:
        case Mystic_ThrowerFriendlyFireDamage: return Suffix_Damage;
        case Gun_ReloadRate:
        case Fire_EnemyBurningDuration:
        case Exp_DynamiteThrowInterval:
        case Frost_FrostDuration: return Suffix_Seconds;
        case Gun_FireRate:
        case Char_RockMiningSpeed:
        case Char_WoodMiningSpeed:
        case Char_ResourceCarryPenalty:
        case Char_ResourceCarryLimit:
        case Char_MaxHealth:
        case Char_MoveSpeed:
        case Gun_MoveSpeedPenalty:
        case Gun_ClipBulletsIncrease:
        case Gun_BulletPenetration: return Suffix_Amount;
        case Gun_BulletBounceChance:
        case Gun_BulletCriticalDamageChance:
        case Fire_BurningBulletsChance:
        case Exp_DynamiteChanceToSetEnemyOnFire:
        case Frost_FrostBulletsChance:
        case Frost_SpreadChanceOnEnemyDeath:
        case Frost_FrostFootstepsChance:
        case Fire_FireKnockdownChance:
        case Fire_FireSpreadChance:
        case Mystic_EnemyDeathSpikeChance:
        case Mystic_EnemyDropWoodChance:
        case Mystic_EnemyDropStoneChance:
        case Gun_BulletSplitOnHitChance:
        case Gun_BulletSplitOnHitDamageReduction:
        case Gun_OnBulletHitDamageReductionPenalty: return Suffix_Percentage;
        case Exp_DynamiteExplosionRange:
        case Frost_IceCrawlerFrostExplosionRange:
        case Exp_ExplodingEnemyRange: return Suffix_Distance;
        default: return std::nullopt;
    }
}

/// A statistic's base value, in its own unit.
UpgradeReward Base(UpgradeTypeEnum upgradeType) {
    // Meant for showing. With a chance of 20 this reads as 20 percent, whereas ApplyTo would take
    // the same reward as a rise by a fifth. Skills bought in the run are not counted in.
    return {true, upgradeType, UnitOf(upgradeType).value_or(Suffix_Amount), GetStatBaseValue(upgradeType)};
}

// As a percentage, 100 adds the whole value once more: 8 becomes 8 + 8 * 100 / 100 = 16.
UpgradeReward Doubled(UpgradeTypeEnum upgradeType) { return {true, upgradeType, Suffix_Percentage, 100}; }

UpgradeReward BulletDamageTimes(float factor) {
    // An absolute figure, not a bonus: with a base damage of 20 and a factor of 1.5 it shows 30.
    // The base is that of the chosen gun, before the run's skills.
    return {true, Gun_BulletDamage, Suffix_Damage, factor * GetStatBaseValue(Gun_BulletDamage)};
}

// The effects that come with an unlock flag, whose own amount says nothing. Looks at the first
// reward alone, so the flag has to lead the list, and the list must not be empty;
// GetUnlockUpgradesReward checks that.
std::vector<UpgradeReward> BroughtBy(std::span<const UpgradeReward> rewards) {
    switch (rewards.front().upgradeType) {
        case Gun_FirstShotDoubleDamageUnlock: return {Doubled(Gun_BulletDamage)};
        case Gun_BulletBounceUnlock: return {Base(Gun_BulletBounceChance)};
        case Gun_EveryFifthBulletDoesMoreDamageUnlock: return {BulletDamageTimes(1.5F)};
        case Gun_ThreeMiddleBulletsDoesMoreDamageUnlock: return {BulletDamageTimes(1.3F)};
        case Gun_BulletSplitOnHitUnlock:
            return {Base(Gun_BulletSplitOnHitChance), Base(Gun_BulletSplitOnHitDamageReduction)};
        case Fire_BurningBulletsUnlock:
            return {Base(Fire_BurningBulletsChance), Base(Fire_EnemyBurningDamagePerSecond),
                    Base(Fire_EnemyBurningDuration)};
        case Fire_FireSpreadUnlock: return {Base(Fire_FireSpreadChance)};
        case Fire_FirstTickDoubleDamage: return {Doubled(Fire_EnemyBurningDamagePerSecond)};
        case Exp_DynamiteUnlock:
            return {Base(Exp_DynamiteDamage), Base(Exp_DynamiteExplosionRange), Base(Exp_DynamiteThrowInterval)};
        case Exp_DynamiteTwoSticks_Unlock:
        case Exp_DynamiteThreeSticks_Unlock:
            // The figures are read by position: the flag, then damage, then range. A shorter list
            // would be read past its end, so it brings nothing extra.
            if (rewards.size() < 3) return {};
            // Here the amounts come from the skill itself instead of the base values, and are
            // labelled as damage and distance whatever suffix the skill gives them.
            return {{true, Exp_DynamiteDamage, Suffix_Damage, rewards[1].amount},
                    {true, Exp_DynamiteExplosionRange, Suffix_Distance, rewards[2].amount}};
        case Exp_ExplodingEnemyDoubleDamageUnlock: return {Doubled(Exp_ExplodingEnemyDamage)};
        case Exp_DynamiteSetEnemyOnFireUnlock: return {Base(Exp_DynamiteChanceToSetEnemyOnFire)};
        case Frost_FrostBulletsUnlock:
            return {Base(Frost_FrostBulletsChance), Base(Frost_FrostDamagePerSecond), Base(Frost_FrostDuration)};
        case Frost_SpreadOnEnemyDeathUnlock: return {Base(Frost_SpreadChanceOnEnemyDeath)};
        case Frost_FrostFootstepsUnlock: return {Base(Frost_FrostFootstepsChance)};
        case Mystic_EnemyDropStoneUnlock: return {Base(Mystic_EnemyDropStoneChance)};
        case Mystic_EnemyDropWoodUnlock: return {Base(Mystic_EnemyDropWoodChance)};
        case Mystic_EnemyDeathSpikeUnlock:
            return {Base(Mystic_EnemyDeathSpikeDamage), Base(Mystic_EnemyDeathSpikeChance)};
        case Mystic_ThrowerFriendlyFireUnlock: return {Base(Mystic_ThrowerFriendlyFireDamage)};
        // For a skill that is not one of these unlocks, just its first reward remains to be shown.
        default: return {};
    }
}

}  // namespace

// The value as it would be after buying, on top of what is already bought. With a base of 20 and a
// bought 10 percent the adjusted value is 22, and a reward of 50 percent previews 33, not 32.
float GetUpgradePreviewValue(const UpgradeReward& upgradeReward) {
    return upgradeReward.ApplyTo(GetUpgradesAdjustedValue(upgradeReward.upgradeType));
}

// Whether the tree may show a statistic's present value. A statistic that belongs to an unlock
// stays hidden until its flag is bought, since its base value exists before the ability does.
// Types not listed are shown from the start, so a new one that depends on an unlock needs a case
// here.
bool IsCurrentStatPreviewUnlocked(UpgradeTypeEnum upgradeType) {
    switch (upgradeType) {
        case Exp_DynamiteDamage:
        case Exp_DynamiteThrowInterval:
        case Exp_DynamiteUnlock:
        case Exp_DynamiteExplosionRange:
        case Exp_DynamiteChanceToSetEnemyOnFire: return IsUpgradePurchased(Exp_DynamiteUnlock);
        case Fire_FireSpreadChance: return IsUpgradePurchased(Fire_FireSpreadUnlock);
        case Fire_BurningBulletsChance:
        case Fire_EnemyBurningDamagePerSecond:
        case Fire_BurningBulletsUnlock: return IsUpgradePurchased(Fire_BurningBulletsUnlock);
        case Fire_FireKnockdownChance:
            // Asks for a raised chance, not for the flag: the comparison is strict, so the base
            // chance alone does not open it.
            return GetUpgradesAdjustedValue(Fire_BurningBulletsChance) > Constants::BASE_BURNING_BULLET_CHANCE;
        case Frost_FrostBulletsUnlock:
        case Frost_FrostBulletsChance: return IsUpgradePurchased(Frost_FrostBulletsUnlock);
        case Frost_FrostFootstepsChance: return IsUpgradePurchased(Frost_FrostFootstepsUnlock);
        case Frost_SpreadChanceOnEnemyDeath: return IsUpgradePurchased(Frost_SpreadOnEnemyDeathUnlock);
        case Mystic_EnemyDeathSpikeDamage:
        case Mystic_EnemyDeathSpikeChance: return IsUpgradePurchased(Mystic_EnemyDeathSpikeUnlock);
        case Mystic_ThrowerFriendlyFireDamage: return IsUpgradePurchased(Mystic_ThrowerFriendlyFireUnlock);
        case Mystic_EnemyDropStoneUnlock:
        case Mystic_EnemyDropWoodUnlock:
        // These types are flags themselves, so each answers for its own purchase.
        case Mystic_AutoDestroyResourceUnlock: return IsUpgradePurchased(upgradeType);
        default: return true;
    }
}

std::vector<UpgradeReward> GetUnlockUpgradesReward(std::span<const UpgradeReward> upgradeRewards) {
    if (upgradeRewards.empty()) return {};
    std::vector<UpgradeReward> shown = BroughtBy(upgradeRewards);
    // The flag goes first and its effects after it, so Fire_BurningBulletsUnlock gives four
    // entries: itself, chance, damage per second and duration.
    shown.insert(shown.begin(), upgradeRewards.front());
    return shown;
}

std::string GetStatSuffix(UpgradeTypeEnum upgradeType) {
    const auto unit = UnitOf(upgradeType);
    // The enumerator's name serves as the localization key, so renaming a suffix needs the texts
    // changed too.
    return unit ? Translate(NameOf(*unit)) : "";
}

}  // namespace game::Helper
