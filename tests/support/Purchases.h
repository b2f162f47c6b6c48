#pragma once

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

}  // namespace game
