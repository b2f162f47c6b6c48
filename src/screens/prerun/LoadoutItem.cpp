/*
 * Gives characters and guns one common face, so that a page can price, unlock and upgrade either
 * without knowing which it holds. Each call branches on the pointer that is set, then reads the
 * config and the progress record. A StatStanding is worked out afresh on every call, so one taken
 * before AddLevel is out of date afterwards.
 */
#include "screens/prerun/LoadoutItem.h"

#include "app/frame/App.h"
#include "app/frame/Extensions.h"
#include "app/run/Helper.h"

namespace game {
namespace {
// The penalty that fills the bar: 0.65 fills half of it.
constexpr float kFullSpeedPenaltyBar = 1.3F;

// Fills in what both kinds share; the StandingOf overloads add the bar, the price and the maxed
// flag, which depend on the kind.
template <class Name>
StatStanding StandingAt(const Stat<Name>& stat, float level, float maximum) {
    StatStanding standing;
    standing.title = NameOf(stat.statName);
    standing.value = stat.ValueAt(level);
    standing.increasePerLevel = stat.increasePerLevel;
    standing.maximum = maximum;
    standing.level = int(level);
    standing.levels = stat.upgradeLevelsAmount;
    return standing;
}

StatStanding StandingOf(const CharacterConfig& character, const CharacterStat& stat) {
    StatStanding standing =
        StandingAt(stat, App::gameSaveData.GetCharacterStatCurrentUpgradeLevel(character.displayName, stat.statName),
                   App::Database->GetMaxCharacterStatValue(stat.statName));
    // The bar is worked out from the rounded value, so it agrees with the two decimals that the
    // page prints.
    const float shown = Helper::RoundToDecimals(standing.value, 2);
    // A stat that falls with each level fills its bar as it shrinks, whatever its maximum: 0.25
    // gives a fill of 0.75.
    standing.pageFill = stat.increasePerLevel < 0 ? 1 - shown : standing.ShareOfMaximum(shown);
    standing.nextLevelPrice = Helper::GetCharacterStatUpgradePrice(character, stat.statName);
    standing.maxed = Helper::IsMaxLevelReached(character, stat.statName);
    return standing;
}

StatStanding StandingOf(const GunConfig& gun, const GunStat& stat) {
    StatStanding standing =
        StandingAt(stat, App::gameSaveData.GetGunStatCurrentUpgradeLevel(gun.displayName, stat.statName),
                   App::Database->GetMaxGunStatValue(stat.statName));
    const float shown = Helper::RoundToDecimals(standing.value, 2);
    const bool isPenalty = stat.statName == GunStatName::GUN_STAT_MOVE_SPEED_PENALTY;
    standing.pageFill = isPenalty ? shown / kFullSpeedPenaltyBar : standing.ShareOfMaximum(shown);
    standing.nextLevelPrice = Helper::GetGunStatUpgradePrice(gun, stat.statName);
    standing.maxed = Helper::IsMaxLevelReached(gun, stat.statName);
    return standing;
}

// An empty item would get the gun list, so callers must hold a real item.
std::vector<std::string>& BoughtList(LoadoutItem item) {
    return item.character ? App::gameSaveData.unlockedCharacters : App::gameSaveData.unlockedGuns;
}
}  // namespace

// Needs a character or a gun, as do Icon, StatCount, Stat and AddLevel: without a character they
// read the gun unchecked.
const std::string& LoadoutItem::Name() const { return character ? character->displayName : gun->displayName; }

const Sprite* LoadoutItem::Icon() const { return character ? character->icon : gun->icon; }

int LoadoutItem::Price() const {
    if (!*this) return 0;
    return character ? character->unlockPrice : gun->unlockPrice;
}

// The price is tested first, and an empty item costs 0, so Name is never asked of an empty item
// here.
bool LoadoutItem::Unlocked() const { return Price() == 0 || Extensions::Contains(BoughtList(*this), Name()); }

// Appends without looking for the name and takes no coins; the caller sees to both.
void LoadoutItem::Unlock() const { BoughtList(*this).push_back(Name()); }

bool LoadoutItem::HasNewSkill() const {
    return character && character->specialSkillConfig.title == App::gameSaveData.newUnlockedSkillName;
}

size_t LoadoutItem::StatCount() const { return character ? character->characterStat.size() : gun->gunStats.size(); }

// The index is not checked and must be below StatCount.
StatStanding LoadoutItem::Stat(size_t index) const {
    return character ? StandingOf(*character, character->characterStat[index]) : StandingOf(*gun, gun->gunStats[index]);
}

void LoadoutItem::AddLevel(size_t index) const {
    if (character) {
        App::gameSaveData.UpgradeStatByOneLevel(Name(), character->characterStat[index].statName);
    } else {
        App::gameSaveData.UpgradeStatByOneLevel(Name(), gun->gunStats[index].statName);
    }
}

// Six digits hide what sums of floats leave behind; adding zero turns -0 into 0.
std::string ShortDecimal(float value) { return fmt::format("{:g}", value + 0.F); }

}  // namespace game
