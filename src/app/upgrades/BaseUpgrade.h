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
    /// Ids in the same group. Any one of them, once bought, opens this skill; with none it is open from the start.
    std::vector<std::string> parents;
    /// Its place in the tree: columns count both ways from the middle, rows down from the top.
    int column = 0;
    int row = 0;
};

/// One tree of skills. The guns' trees share the first tab; every other tree is a tab of its own.
struct UpgradeGroup {
    static constexpr int kLastColumn = 3;
    static constexpr int kLastRow = 4;

    /// A localization key.
    std::string name;
    std::vector<BaseUpgrade> upgrades;
    const Sprite* icon = nullptr;
    Color color;
    /// The tab is locked in earlier chapters.
    int requiredDifficultyIndex = 0;
    /// Among the database's guns; -1 for a tree that serves them all.
    int gunIndex = -1;
};

struct UpgradesDB {
    std::vector<UpgradeGroup> upgradeGroup;
    /// Sold by the shrines, and in no tree.
    std::vector<BaseUpgrade> shrineUpgrades;

    /// Null for an unknown id.
    const BaseUpgrade* Find(std::string_view id) const;
};

}  // namespace game
