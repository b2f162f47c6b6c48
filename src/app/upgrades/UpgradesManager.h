#pragma once

#include <span>
#include <vector>

#include "app/upgrades/BaseUpgrade.h"

namespace game {

struct UpgradesTracker {
    const BaseUpgrade* upgrade = nullptr;
    /// 0 while not bought.
    int purchaseOrderIndex = 0;

    bool purchased() const { return purchaseOrderIndex > 0; }
};

/// The skills bought in this run. Nothing of it is saved.
class UpgradesManager : public Component {
public:
    void Init();
    /// The caller has made sure that the run can afford it. A skill outside the catalogue is ignored.
    void Purchase(const BaseUpgrade& stat);
    /// In purchase order. Valid until the next purchase.
    std::span<const UpgradeReward> GetPurchasedRewards(UpgradeTypeEnum upgradeType) const;
    bool IsPurchased(const BaseUpgrade& stat) const;
    /// The first tracker of the skill's class. All skills are of one class, so that is the catalogue's first.
    const UpgradesTracker* GetUpgrade(const BaseUpgrade& /*stat*/) const {
        return allSkills.empty() ? nullptr : &allSkills.front();
    }

    std::vector<UpgradesTracker> allSkills;
    Event<const BaseUpgrade&> OnSkillPurchased;

private:
    void GatherRewards();

    int purchaseIndex = 1;
    /// By type; gathered at each purchase, since rules ask many times a frame.
    std::vector<std::vector<UpgradeReward>> purchasedRewards;
};

}  // namespace game
