#pragma once

#include <string>
#include <vector>

#include "app/data/Stat.h"
#include "app/upgrades/UpgradeTypeEnum.h"

namespace game {

struct ResourcePrice {
    ResourceType resourceType = ResourceType::wood;
    int amount = 0;
};

struct UpgradeReward {
    /// Only colours the skill tree's texts.
    bool isPositive = true;
    UpgradeTypeEnum upgradeType{};
    UpgradeSuffixEnum suffixType = UpgradeSuffixEnum::Suffix_Percentage;
    float amount = 0;

    float ApplyTo(float value) const {
        return value + (suffixType == UpgradeSuffixEnum::Suffix_Percentage ? value * amount / 100 : amount);
    }
};

/// One in-run skill.
struct BaseUpgrade {
    /// Unique in the catalogue.
    std::string id;
    /// A localization key.
    std::string title;
    const Sprite* sprite = nullptr;
    std::vector<ResourcePrice> price;
    /// An unlock skill puts its flag first, with amount 0.
    std::vector<UpgradeReward> upgradeRewards;
    bool gunSpecificSkill = false;
};

struct UpgradeGroup {
    std::string name;
    std::vector<BaseUpgrade> upgrades;
};

struct UpgradesDB {
    std::vector<UpgradeGroup> upgradeGroup;

    /// Null for an unknown id.
    const BaseUpgrade* Find(std::string_view id) const;
};

}  // namespace game
