#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A burst of coins. Each particle homes onto the character and is worth one coin.
class CoinParticlesVFX : public Component, public IPoolable {
public:
    /// The coins start homing after `flyDelay` seconds.
    void DropCoins(int amount, float flyDelay);

    ParticleSystem* coinParticles = nullptr;

    void OnFrame() override;

private:
    Routine AllowHomingAfter(float seconds);

    bool canParticlesFlyToTarget = false;
};

}  // namespace game
