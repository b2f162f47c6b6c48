#pragma once

#include "app/frame/GameObjectPool.h"

namespace game {

/// The soul of a dead enemy: it rises, flies to the player and is counted.
class SoulPickupVFX : public Component, public IPoolable {
public:
    GameObject* orbEffect = nullptr;
    GameObject* appearEffect = nullptr;
    GameObject* groundGlowEffect = nullptr;

    void OnEnable() override;
    void OnFrame() override;

private:
    bool flyToPlayer = false;
};

/// The sparkle of a soul arriving. It stays over the player.
class SouldDisappearVFX : public PooledEffect {
public:
    void OnPhysicsStep() override;
};

}  // namespace game
