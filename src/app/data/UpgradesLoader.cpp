/*
 * Builds the skill catalogue from its table and checks it along the way. ReadUpgrades reads the
 * trees, then the shrine's skills, and last matches the guns against the trees. One set of ids
 * runs through both parts, so an id is unique in the whole catalogue. ReadGroup looks guns up in
 * the database, whose guns must therefore be filled in before. A breach is reported through Fail
 * on the reader of the faulty item, and the code after such a call counts on Fail not returning.
 */
#include "app/data/DatabaseLoader.h"
#include "engine/ui/Sprite.h"

namespace game {
namespace {

UpgradeReward ReadReward(const DataReader& data) {
    // A reward without the flag counts as positive.
    return {.isPositive = !data.Has("isPositive") || data["isPositive"].Bool(),
            .upgradeType = data["upgradeType"].Member<UpgradeTypeEnum>(),
            .suffixType = data["suffixType"].Member<UpgradeSuffixEnum>(),
            .amount = data["amount"].Float()};
}

int ReadWithin(const DataReader& data, int lowest, int highest) {
    const int value = data.Int();
    // Both bounds are allowed: with 1 and 999, the values 1 and 999 pass while 0 and 1000 fail.
    if (value < lowest || value > highest) data.Fail(fmt::format("must lie between {} and {}", lowest, highest));
    return value;
}

void CheckRewards(const DataReader& data, const std::vector<UpgradeReward>& rewards) {
    if (rewards.empty()) data.Fail("a skill needs a reward");
    // Only the first reward decides whether this is a stick skill, so its flag has to come first
    // in the data. The emptiness check above must stay ahead of this line.
    const UpgradeTypeEnum type = rewards.front().upgradeType;
    const bool sticks = type == UpgradeTypeEnum::Exp_DynamiteTwoSticks_Unlock ||
                        type == UpgradeTypeEnum::Exp_DynamiteThreeSticks_Unlock;
    if (sticks && rewards.size() < 3) data.Fail("a stick skill needs three rewards: its flag, damage and range");
}

BaseUpgrade ReadUpgrade(const DataReader& data) {
    constexpr int kDearest = 999;
    BaseUpgrade upgrade{
        .id = data["id"].String(), .title = data["title"].String(), .sprite = data["sprite"].Asset<Sprite>()};
    for (const DataReader& price : data["price"].Items()) {
        upgrade.price.push_back(
            {price["resourceType"].Member<ResourceType>(), ReadWithin(price["amount"], 1, kDearest)});
    }
    for (const DataReader& reward : data["upgradeRewards"].Items()) {
        upgrade.upgradeRewards.push_back(ReadReward(reward));
    }
    CheckRewards(data["upgradeRewards"], upgrade.upgradeRewards);
    return upgrade;
}

BaseUpgrade ReadTreeNode(const DataReader& data) {
    BaseUpgrade upgrade = ReadUpgrade(data);
    // Columns run to both sides of 0, whereas rows start at 0 and only grow.
    upgrade.column = ReadWithin(data["column"], -UpgradeGroup::kLastColumn, UpgradeGroup::kLastColumn);
    upgrade.row = ReadWithin(data["row"], 0, UpgradeGroup::kLastRow);
    for (const DataReader& parent : data["parents"].Items()) upgrade.parents.push_back(parent.String());
    return upgrade;
}

// Parents are looked up among the skills of the same tree only. Both lists must run in parallel,
// since skills[i] was read from items[i] and errors are reported there.
void CheckParents(const std::vector<DataReader>& items, const std::vector<BaseUpgrade>& skills) {
    for (size_t i = 0; i < skills.size(); ++i) {
        for (const std::string& parent : skills[i].parents) {
            if (std::ranges::find(skills, parent, &BaseUpgrade::id) != skills.end()) continue;
            items[i]["parents"].Fail("unknown parent \"" + parent + "\"");
        }
    }
    // Takes away, round after round, the skills whose parents are all gone. What stays hangs on a circle.
    std::set<std::string_view> gone;
    // The set holds views into the skills' ids, which stay valid because the list does not change
    // here.
    const auto isGone = [&](const std::string& id) { return gone.contains(id); };
    // Runs until a round adds nothing. Starting from the number of skills guarantees a first round
    // for a list that is not empty. With C under B under A, listed in that order, the rounds take
    // away A, then B, then C, and a fourth finds nothing new.
    for (size_t before = skills.size(); std::exchange(before, gone.size()) != gone.size();) {
        for (const BaseUpgrade& skill : skills) {
            // A skill without parents passes at once, so the roots go in the first round.
            if (std::ranges::all_of(skill.parents, isGone)) gone.insert(skill.id);
        }
    }
    for (size_t i = 0; i < skills.size(); ++i) {
        // This may name a skill that merely hangs below the circle, as it reports the first one
        // left in list order.
        if (!isGone(skills[i].id)) items[i]["parents"].Fail("circular parents");
    }
}

// Guns are told apart by their prefab. The result is the gun's position in the table, so it holds
// only for that order of guns.
int ReadGunIndex(const DataReader& data, const std::vector<GunConfig>& guns) {
    const auto gun = std::ranges::find(guns, data.Asset<Template>(), &GunConfig::gunPrefab);
    if (gun == guns.end()) data.Fail("no gun uses this template");
    return int(gun - guns.begin());
}

UpgradeGroup ReadGroup(const DataReader& data, const DatabaseConfig& database, std::set<std::string>& ids) {
    UpgradeGroup group{.name = data["name"].String(),
                       .icon = data["icon"].Asset<Sprite>(),
                       .color = data["color"].Colour(),
                       .requiredDifficultyIndex = data["requiredDifficultyIndex"].Int(),
                       .gunIndex = data.Has("gun") ? ReadGunIndex(data["gun"], database.guns) : -1};
    const std::vector<DataReader> items = data["upgrades"].Items();
    if (items.empty()) data["upgrades"].Fail("a tree needs a skill");
    for (const DataReader& item : items) {
        BaseUpgrade skill = ReadTreeNode(item);
        // A tree without a gun has index -1, and its skills are general ones.
        skill.gunSpecificSkill = group.gunIndex >= 0;
        if (!ids.insert(skill.id).second) item["id"].Fail("another skill has this id");
        for (const BaseUpgrade& other : group.upgrades) {
            // A node is nearly two columns wide.
            if (other.row == skill.row && std::abs(other.column - skill.column) < 2) item.Fail("lies on " + other.id);
        }
        group.upgrades.push_back(std::move(skill));
    }
    // Has to wait for the whole tree, because a skill may be listed before its parent.
    CheckParents(items, group.upgrades);
    return group;
}

}  // namespace

UpgradesDB ReadUpgrades(const DataReader& file, const DatabaseConfig& database) {
    UpgradesDB catalogue;
    std::set<std::string> ids;
    for (const DataReader& data : file["upgradeGroup"].Items()) {
        catalogue.upgradeGroup.push_back(ReadGroup(data, database, ids));
    }
    for (const DataReader& data : file["shrineUpgrades"].Items()) {
        // The reference lasts only until the next skill is appended, so it must not be kept beyond
        // this round.
        const BaseUpgrade& skill = catalogue.shrineUpgrades.emplace_back(ReadUpgrade(data));
        if (!ids.insert(skill.id).second) data["id"].Fail("another skill has this id");
        if (skill.upgradeRewards.size() != 2) data["upgradeRewards"].Fail("a shrine's card shows two rewards");
    }
    for (int gun = 0; gun < int(database.guns.size()); ++gun) {
        // Trees without a gun carry -1 and never match here, so there may be any number of them. A
        // gun with no tree fails just as one with two does.
        if (std::ranges::count(catalogue.upgradeGroup, gun, &UpgradeGroup::gunIndex) == 1) continue;
        file["upgradeGroup"].Fail("the gun " + database.guns[gun].displayName + " needs exactly one tree");
    }
    return catalogue;
}

}  // namespace game
