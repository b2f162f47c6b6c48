/*
 * Records which skills a run has bought and sorts their rewards into lists that rules can read by
 * type. Init() builds the trackers from the database and must run before any rewards are asked
 * for, since it also sizes the lists. A purchase stamps its tracker with a rising number, and the
 * lists are then rebuilt from the trackers.
 */
#include "app/upgrades/UpgradesManager.h"

#include "app/frame/App.h"
#include "app/run/Game.h"
#include "world/resources/Resource.h"

namespace game {

const BaseUpgrade* UpgradesDB::Find(std::string_view id) const {
    for (const UpgradeGroup& group : upgradeGroup) {
        const auto found = std::ranges::find(group.upgrades, id, &BaseUpgrade::id);
        if (found != group.upgrades.end()) return &*found;
    }
    const auto found = std::ranges::find(shrineUpgrades, id, &BaseUpgrade::id);
    return found == shrineUpgrades.end() ? nullptr : &*found;
}

void UpgradesManager::Init() {
    for (const UpgradeGroup& group : App::Database->upgradesDB.upgradeGroup) {
        for (const BaseUpgrade& upgrade : group.upgrades) allSkills.push_back({&upgrade});
    }
    // Nothing is bought yet, so this only makes one empty list per type. Without it the at() in
    // GetPurchasedRewards() would throw until the first purchase.
    GatherRewards();
    for (const BaseUpgrade& upgrade : App::Database->upgradesDB.shrineUpgrades) allSkills.push_back({&upgrade});
}

void UpgradesManager::Purchase(const BaseUpgrade& stat) {
    // Matches by address, so `stat` must be the catalogue's own object; an equal copy counts as
    // unknown.
    const auto tracker = std::ranges::find(allSkills, &stat, &UpgradesTracker::upgrade);
    if (tracker == allSkills.end()) return;
    tracker->purchaseOrderIndex = purchaseIndex++;
    GatherRewards();
    for (const ResourcePrice& price : stat.price)
        Game::Current()->GetResource(price.resourceType).TrySpend(price.amount);
    // Raised last, so that listeners find the new rewards already gathered and the spending done.
    OnSkillPurchased.Raise(stat);
}

void UpgradesManager::GatherRewards() {
    // Sorting a copy leaves allSkills in catalogue order, which GetUpgrade() relies on.
    std::vector<UpgradesTracker> bought = allSkills;
    std::erase_if(bought, [](const UpgradesTracker& tracker) { return !tracker.purchased(); });
    std::ranges::sort(bought, {}, &UpgradesTracker::purchaseOrderIndex);
    purchasedRewards.assign(NamesOf<UpgradeTypeEnum>().size(), {});
    for (const UpgradesTracker& tracker : bought) {
        for (const UpgradeReward& reward : tracker.upgrade->upgradeRewards) {
            purchasedRewards[size_t(reward.upgradeType)].push_back(reward);
        }
    }
}

std::span<const UpgradeReward> UpgradesManager::GetPurchasedRewards(UpgradeTypeEnum upgradeType) const {
    return purchasedRewards.at(size_t(upgradeType));
}

bool UpgradesManager::IsPurchased(const BaseUpgrade& stat) const {
    const auto tracker = std::ranges::find(allSkills, &stat, &UpgradesTracker::upgrade);
    return tracker != allSkills.end() && tracker->purchased();
}

}  // namespace game
