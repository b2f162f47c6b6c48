#pragma once

namespace game {
class GameObjectPool;
}  // namespace game

// Each fills one of the run's pools.
namespace game::content {

/// Wood, stone, scrap and gold.
void AddDrops(GameObjectPool& materialsPool);
/// Chests, scrap piles and the four shrines.
void AddFinds(GameObjectPool& chestPool);
/// Coin bursts, gold pouches and both pickups.
void AddPickups(GameObjectPool& vfxPool);

}  // namespace game::content
