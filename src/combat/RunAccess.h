#pragma once

#include "app/dialogs/UIManager.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "combat/player/PlayerBehaviour.h"
#include "world/daynight/DayNightManager.h"

/// Short names for what the fight's rules reach through the run's controller.
namespace game::run {

inline PlayerBehaviour& Player() { return *Game::Current()->playerBehaviour; }
inline void HurtPlayer() { Player().TakeDamage(1, false); }
inline GameObjectPool& Effects() { return *Game::Current()->vfxPool; }
inline GameObjectPool& Bullets() { return *Game::Current()->bulletPool; }
inline bool IsDay() { return Game::Current()->dayNightManager->IsDay; }
/// 0 on the first night. Every special skill's damage grows with it.
inline int NightIndex() { return Game::Current()->dayNightManager->DayIndex; }
inline EnemyManager& Enemies() { return *Game::Current()->enemyManager; }

template <class T>
T& DialogOf() {
    return *Game::Current()->UIManager->GetDialog<T>();
}

inline bool Bought(UpgradeTypeEnum unlock) { return Helper::IsUpgradePurchased(unlock); }
inline float Stat(UpgradeTypeEnum stat) { return Helper::GetUpgradesAdjustedValue(stat); }
inline bool Roll(UpgradeTypeEnum chance) { return Helper::RollChance(Stat(chance)); }

}  // namespace game::run
