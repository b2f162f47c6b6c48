#pragma once

#include "app/frame/GameObjectPool.h"

namespace game {

/// The frozen ground that an ice crawler leaves. It slows the player, and costs no hearts.
class FrostExplosionArea : public Component, public IPoolable {
public:
    static constexpr float kLifetime = 10;

    void Setup(Vec3 position);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Melt();
};

}  // namespace game
