#include "app/data/DatabaseLoader.h"
#include "engine/ui/Sprite.h"

namespace game {
namespace {

UpgradeReward ReadReward(const DataReader& data) {
    return {.isPositive = !data.Has("isPositive") || data["isPositive"].Bool(),
            .upgradeType = data["upgradeType"].Member<UpgradeTypeEnum>(),
            .suffixType = data["suffixType"].Member<UpgradeSuffixEnum>(),
            .amount = data["amount"].Float()};
}

BaseUpgrade ReadUpgrade(const DataReader& data) {
    BaseUpgrade upgrade{
        .id = data["id"].String(), .title = data["title"].String(), .sprite = data["sprite"].Asset<Sprite>()};
    for (const DataReader& price : data["price"].Items()) {
        upgrade.price.push_back({price["resourceType"].Member<ResourceType>(), price["amount"].Int()});
    }
    for (const DataReader& reward : data["upgradeRewards"].Items())
        upgrade.upgradeRewards.push_back(ReadReward(reward));
    if (upgrade.upgradeRewards.empty()) data["upgradeRewards"].Fail("a skill needs a reward");
    return upgrade;
}

}  // namespace

UpgradesDB ReadUpgrades(const DataReader& file, const DatabaseConfig& /*database*/) {
    UpgradesDB catalogue;
    for (const DataReader& data : file["upgradeGroup"].Items()) {
        UpgradeGroup& group = catalogue.upgradeGroup.emplace_back(UpgradeGroup{.name = data["name"].String()});
        for (const DataReader& upgrade : data["upgrades"].Items()) group.upgrades.push_back(ReadUpgrade(upgrade));
    }
    return catalogue;
}

}  // namespace game
