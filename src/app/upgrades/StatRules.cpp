/*
 * Works out what a statistic is worth in layers. The saved upgrade level gives a gun or character
 * value, GetStatBaseValue picks that value or a constant for an upgrade type, and
 * GetUpgradesAdjustedValue applies the skills bought in this run. Prices and level limits use the
 * same saved levels. Whatever reads the character, the carried gun or the skills needs a current
 * Game; the chosen gun comes from the prepare dialog instead.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/GamePrepareWeaponSelection.h"

// The half of Helper that answers what a statistic is worth and what its next level costs.
namespace game::Helper {
namespace {

constexpr float kPricePerLevel = 10;

// Dereferences the dialog's selection unchecked, so a gun must have been selected before this is
// called.
const GunConfig& ChosenGun() {
    return *App::UIManager()->GetDialog<GamePrepareDialog>()->weaponSelection->SelectedGunConfig;
}

/// The chosen gun stands in until the run has handed it out.
const GunConfig& CarriedGun() {
    const GunConfig* carried = Game::Current()->playerBehaviour->gunBehaviour->Config;
    return carried ? *carried : ChosenGun();
}

float ValueOf(const GunConfig& gun, GunStatName statName) {
    return GetCurrentGunStatValue(gun, gun.GetGunStat(statName));
}

float ValueOf(CharacterStatName statName) {
    return Game::Current()->playerBehaviour->GetCurrentCharacterStatValue(statName);
}

float LevelOf(const GunConfig& gun, GunStatName statName) {
    // Saved levels are looked up by displayName, so renaming a gun in its config would look up a
    // different entry. The same holds for characters below.
    return App::gameSaveData.GetGunStatCurrentUpgradeLevel(gun.displayName, statName);
}

float LevelOf(const CharacterConfig& character, CharacterStatName statName) {
    return App::gameSaveData.GetCharacterStatCurrentUpgradeLevel(character.displayName, statName);
}

// The price rises by 10 with each level already held: with a first price of 50, level 0 costs 50
// and level 3 costs 3 * 10 + 50 = 80.
int PriceAt(float level, int firstPrice) { return FloorToInt(level * kPricePerLevel + float(firstPrice)); }

}  // namespace

// The value before any skill of this run. It is not a bare config value: statistics read through
// ValueOf already include the levels bought between runs.
float GetStatBaseValue(UpgradeTypeEnum upgradeType) {
    using enum UpgradeTypeEnum;
    using enum GunStatName;
    using enum CharacterStatName;
    using namespace Constants;
    switch (upgradeType) {
        // Damage and reload time follow the selection in the prepare dialog, while the other gun
        // statistics follow the gun in hand.
        case Gun_BulletDamage: return ValueOf(ChosenGun(), GUN_STAT_DAMAGE);
        case Gun_ReloadRate: return ValueOf(ChosenGun(), GUN_STAT_RELOAD_TIME);
        case Gun_FireRate: return ValueOf(CarriedGun(), GUN_STAT_FIRE_RATE);
        // Taken straight from the config, as are the critical and split values, so saved levels do
        // not affect them.
        case Gun_BulletBounceChance: return CarriedGun().bounceChance;
        case Gun_BulletCriticalDamageChance: return CarriedGun().bulletConfig.criticalDamageChance;
        case Char_RockMiningSpeed: return ValueOf(ROCK_HARVEST_SPEED);
        case Char_WoodMiningSpeed: return ValueOf(WOOD_HARVEST_SPEED);
        case Char_ResourceCarryPenalty: return ValueOf(RESOURCE_CARRY_PENALTY);
        case Char_ResourceCarryLimit: return ValueOf(RESOURCE_CARRY_LIMIT);
        case Char_MaxHealth: return ValueOf(MAX_HEALTH);
        case Char_MoveSpeed: return ValueOf(MOVE_SPEED);
        case Fire_BurningBulletsChance: return BASE_BURNING_BULLET_CHANCE;
        case Fire_EnemyBurningDamagePerSecond: return BASE_ENEMY_BURNING_DAMAGE_PER_SECOND;
        case Fire_EnemyBurningDuration: return BASE_ENEMY_BURNING_DURATION;
        case Exp_DynamiteDamage: return BASE_DYNAMITE_DAMAGE;
        case Exp_DynamiteThrowInterval: return BASE_DYNAMITE_RECHARGE_TIME;
        case Exp_DynamiteExplosionRange: return BASE_DYNAMITE_EXPLOSION_RANGE;
        case Exp_DynamiteChanceToSetEnemyOnFire: return BASE_DYNAMITE_CHANCE_TO_SET_ENEMY_ON_FIRE;
        case Char_AxeDamage: return ValueOf(AXE_DAMAGE);
        case Char_PickaxeDamage: return ValueOf(PICKAXE_DAMAGE);
        case Frost_FrostBulletsChance: return BASE_FROST_BULLET_CHANCE;
        case Frost_SpreadChanceOnEnemyDeath: return BASE_FROST_SPREAD_CHANCE_ON_ENEMY_DEATH;
        case Frost_IceCrawlerFrostExplosionRange: return BASE_ICE_CRAWLER_EXPLOSION_RANGE;
        case Frost_FrostDamagePerSecond: return BASE_FROST_DAMAGE;
        case Frost_FrostDuration: return BASE_FROST_DURATION;
        case Frost_FrostFootstepsChance: return BASE_FROST_FOOTSTEP_CHANCE;
        case Fire_FireKnockdownChance: return BASE_FIRE_START_KNOCKDOWN_CHANCE;
        case Fire_FireSpreadChance: return BASE_FIRE_SPREAD_CHANCE;
        case Exp_ExplodingEnemyRange: return BASE_EXPLODING_ENEMY_RANGE;
        case Exp_ExplodingEnemyDamage: return BASE_EXPLODING_ENEMY_DAMAGE;
        case Mystic_EnemyDeathSpikeDamage: return BASE_ENEMY_DEATH_SPIKE_DAMAGE;
        case Mystic_EnemyDeathSpikeChance: return BASE_ENEMY_DEATH_SPIKE_CHANCE;
        case Mystic_ThrowerFriendlyFireDamage: return BASE_THROWER_FRIENDLY_FIRE_DAMAGE;
        case Mystic_HealerHealAmount: return BASE_HEALER_HEAL_AMOUNT;
        case Mystic_EnemyDropWoodChance: return BASE_ENEMY_DROP_WOOD_CHANCE;
        case Mystic_EnemyDropStoneChance: return BASE_ENEMY_DROP_STONE_CHANCE;
        case Gun_MoveSpeedPenalty: return ValueOf(CarriedGun(), GUN_STAT_MOVE_SPEED_PENALTY);
        case Gun_BulletSplitOnHitChance: return CarriedGun().bulletConfig.bulletSplitChance;
        case Gun_BulletSplitOnHitDamageReduction: return CarriedGun().bulletConfig.bulletSplitDamageReduction;
        case Gun_ClipBulletsIncrease: return ValueOf(CarriedGun(), GUN_STAT_CLIP_BULLETS);
        // The same constant whichever gun is carried.
        case Gun_BulletPenetration: return BASE_HUNTING_RIFLE_PENETRATION;
        case Gun_BulletsPerShotIncrease: return ValueOf(CarriedGun(), GUN_STAT_BULLETS_PER_SHOT);
        case Gun_OnBulletHitDamageReductionPenalty: return BASE_BULLET_HIT_DAMAGE_REDUCTION;
        // Unlock flags end here, as they have no value of their own. A percentage reward on 0
        // stays 0, so a new statistic needs its own case to respond to one.
        default: return 0;
    }
}

float GetUpgradesAdjustedValue(UpgradeTypeEnum upgradeType) {
    float value = GetStatBaseValue(upgradeType);
    for (const UpgradeReward& reward : Game::Current()->skillsManager->GetPurchasedRewards(upgradeType)) {
        // Rewards build on each other in the order they are returned, and that order counts when
        // kinds are mixed: from 100, plus 10 and then 20 percent gives 132, but 20 percent and
        // then plus 10 gives 130.
        value = reward.ApplyTo(value);
    }
    return value;
}

// Looks for a reward of this type and ignores its amount, which is why a flag with amount 0 counts
// as bought. For an ordinary statistic it tells whether some bought skill changes it.
bool IsUpgradePurchased(UpgradeTypeEnum upgradeType) {
    return !Game::Current()->skillsManager->GetPurchasedRewards(upgradeType).empty();
}

float GetCurrentGunStatValue(const GunConfig& gunConfig, const GunStat& gunStat) {
    // Rounded to two decimals before any skill is applied, so the run's percentages work on the
    // rounded figure.
    return RoundToDecimals(gunStat.ValueAt(LevelOf(gunConfig, gunStat.statName)), 2);
}

// The price of the next level from the present one. It does not look at the limit, so ask
// IsMaxLevelReached first.
int GetGunStatUpgradePrice(const GunConfig& gunConfig, GunStatName statName) {
    return PriceAt(LevelOf(gunConfig, statName), gunConfig.GetGunStat(statName).upgradePrice);
}

int GetCharacterStatUpgradePrice(const CharacterConfig& characterConfig, CharacterStatName statName) {
    return PriceAt(LevelOf(characterConfig, statName), characterConfig.GetCharacterStat(statName).upgradePrice);
}

bool IsMaxLevelReached(const GunConfig& gunConfig, GunStatName statName) {
    // With five levels, 0 to 4 can still be raised and 5 is full. A saved level above the limit
    // also counts as full.
    return LevelOf(gunConfig, statName) >= float(gunConfig.GetGunStat(statName).upgradeLevelsAmount);
}

bool IsMaxLevelReached(const CharacterConfig& characterConfig, CharacterStatName statName) {
    // Same rule as for guns, on the character's own saved levels.
    return LevelOf(characterConfig, statName) >= float(characterConfig.GetCharacterStat(statName).upgradeLevelsAmount);
}

}  // namespace game::Helper
