#pragma once

#include <deque>
#include <stdexcept>

#include "app/data/DatabaseConfig.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "app/upgrades/UpgradesManager.h"
#include "world/resources/Resource.h"

namespace game {

/// Buys a skill of the catalogue, with resources given for the purpose.
inline void GrantSkill(std::string_view id) {
    const BaseUpgrade* skill = App::Database->upgradesDB.Find(id);
    if (!skill) throw std::runtime_error("no such skill");
    for (const ResourcePrice& price : skill->price) Game::Current()->GetResource(price.resourceType).Add(price.amount);
    Game::Current()->skillsManager->Purchase(*skill);
}

/// Buys a free skill made for the purpose, which sets a flag or adds `amount` to a statistic.
inline void GrantUpgrade(UpgradeTypeEnum type, float amount = 0) {
    struct MadeSkills : System {
        std::deque<BaseUpgrade> skills;
    };
    const UpgradeReward reward{.upgradeType = type, .suffixType = UpgradeSuffixEnum::Suffix_Amount, .amount = amount};
    const BaseUpgrade& skill = Use<MadeSkills>().skills.emplace_back(BaseUpgrade{.upgradeRewards = {reward}});
    Game::Current()->skillsManager->allSkills.push_back({&skill});
    Game::Current()->skillsManager->Purchase(skill);
}

}  // namespace game
