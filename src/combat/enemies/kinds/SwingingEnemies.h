#pragma once

#include <vector>

#include "combat/enemies/EnemyBehaviour.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class AnimationEventsListener;
class UpperBodyController;

/// An enemy that fights at arm's length. Its controller starts a swing, and the clip's event lands it.
class SwingingEnemyBehaviour : public EnemyBehaviour {
public:
    AnimationEventsListener* animationEventsListener = nullptr;
    UpperBodyController* enemyAnimationController = nullptr;

    void TakeDamageFlash() override;
    /// The chance, in percent, that a body bursts apart with that many enemies left alive.
    static float GetExplodeChance(size_t enemiesAlive);

    void OnCreate() override;

protected:
    /// Bursting keeps the number of ragdolls down in a crowd.
    void TryBurst();
    virtual void OnBurst() {}

private:
    void Attack();
    Routine Burst();
};

/// The common zombie, whose model shows its wounds.
class MeleeEnemyBehaviour : public SwingingEnemyBehaviour {
public:
    SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
    /// Unhurt, wounded, badly wounded.
    std::vector<const Mesh*> healthMeshes;

    void Spawn() override;
    void Die() override;

    void OnCreate() override;

private:
    void OnBurst() override;
    void SetDamageModel();
};

/// Heals the enemies around it once a second.
class HealerEnemyBehaviour : public SwingingEnemyBehaviour {
public:
    GameObject* healParticles = nullptr;
    GameObject* healLoopParticles = nullptr;

    void Init() override;
    void Die() override;

    void OnFrame() override;

private:
    void HealNearbyEnemies();
    void TrySlowdownNearbyEnemies();

    float healTimer = 0;
};

/// Also throws a slow, homing shot from middle distance.
class ThrowerMeleeEnemyBehaviour : public SwingingEnemyBehaviour {
public:
    void OnCreate() override;

private:
    void ThrowAttack();
};

}  // namespace game
