#pragma once

namespace game {
class GameObjectPool;
}

namespace game::content {

/// Muzzle flashes, ricochets, ground hits and the bolt's blast.
void AddShotEffects(GameObjectPool& vfxPool);

}  // namespace game::content
