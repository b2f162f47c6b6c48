/*
 * Shortcuts to the current run's player, pools, enemies and dialogs, and to the upgrade helper.
 * Those that go through Game::Current() dereference it at once, so call them only while a run
 * exists.
 */
#pragma once

#include "app/dialogs/UIManager.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "combat/player/PlayerBehaviour.h"

/// Short names for what the enemies reach through the run's controller.
namespace game::run {

inline PlayerBehaviour& Player() { return *Game::Current()->playerBehaviour; }
inline void HurtPlayer() { Player().TakeDamage(1, false); }
inline GameObjectPool& Effects() { return *Game::Current()->vfxPool; }
inline EnemyManager& Enemies() { return *Game::Current()->enemyManager; }

template <class T>
T& DialogOf() {
    return *Game::Current()->UIManager->GetDialog<T>();
}

inline bool Bought(UpgradeTypeEnum unlock) { return Helper::IsUpgradePurchased(unlock); }
inline float Stat(UpgradeTypeEnum stat) { return Helper::GetUpgradesAdjustedValue(stat); }
// The upgrade's adjusted value is itself the chance that is rolled.
inline bool Roll(UpgradeTypeEnum chance) { return Helper::RollChance(Stat(chance)); }

}  // namespace game::run
