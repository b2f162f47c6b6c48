#pragma once

#include "app/frame/GameObjectPool.h"

namespace engine {
class RigidBody;
}

namespace game {

class DamageAreaProjector;

/// A thrown stick of dynamite.
class DynamiteBehaviour : public Component, public IPoolable {
public:
    RigidBody* rigidBody = nullptr;

    /// Lights the fuse and throws the stick from where it is.
    void Setup(Vec3 lookPoint);
    static float blastRadius();

    void OnFrame() override;

private:
    Routine ShowMarker();
    void Explode();

    Ref<DamageAreaProjector> damageAreaProjector;
    float explodeTimer = 0;
    bool exploded = false;
};

class DynamiteExplosionVFX : public PooledEffect {
public:
    /// On while the blast echoes.
    GameObject* soundEmitter = nullptr;

    void OnEnable() override;
};

}  // namespace game
