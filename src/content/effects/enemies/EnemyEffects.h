#pragma once

#include "app/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {
class GameObjectPool;
}

namespace game::content {

/// The thrown shot, the smash line, the exploder's blast and the frost zone.
void AddEnemyAttacks(GameObjectPool& bullets, GameObjectPool& effects);
/// What hits and deaths leave: blood, bursts, burning, frost, slowness, spikes and souls.
void AddEnemyEffects(GameObjectPool& effects);

// Parts of an enemy, which its rules switch on. Each starts inactive.
/// Each time it comes on, the body forms out of embers rather than popping into view.
GameObject& AddEntrance(GameObject& root, MeshRenderer& body);
GameObject& AddSwingStreak(GameObject& hand);
GameObject& AddHealAura(GameObject& parent);
GameObject& AddHealPulse(GameObject& parent);
/// While it is on, the body itself also throbs in the colour.
GameObject& AddFuseGlow(GameObject& bone, MeshRenderer& body, Color color);

}  // namespace game::content
