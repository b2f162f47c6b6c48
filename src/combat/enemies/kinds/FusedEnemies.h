#pragma once

#include "combat/enemies/EnemyBehaviour.h"

namespace engine {
class Animator;
}

namespace game {

/// Lights a fuse when the player comes close or its health runs out, and dies only when the fuse ends.
class FusedEnemyBehaviour : public EnemyBehaviour {
public:
    /// Lit while the fuse burns.
    GameObject* glowObject = nullptr;
    Animator* animator = nullptr;
    float explodeTriggerRadius = 2.5F;
    bool explodeSequenceTriggered = false;

    void Init() override;
    void TakeDamage(int amount) override;
    void TakeBlastDamage(int amount, Vec3 force, DamageType damageType) override;
    void TakeDamageFlash() override;

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// Ends in Die.
    virtual Routine BurnFuse() = 0;

private:
    void LightFuse();

    float processTimer = 0;
};

/// Blasts the player, the other enemies and the trees around it.
class ExplodingEnemyBehaviour : public FusedEnemyBehaviour {
public:
    Event<> OnExplosionAttackTriggered;

    void Die() override;

private:
    Routine BurnFuse() override;
};

/// Freezes its neighbours and leaves a zone of frost.
class CrawlerEnemyBehaviour : public FusedEnemyBehaviour {
public:
    void Die() override;

private:
    Routine BurnFuse() override;
};

}  // namespace game
