#pragma once

#include "combat/enemies/EnemyBehaviour.h"

namespace engine {
class Animator;
}

namespace game {

/// Stops, turns to the player and slams a line of ground.
class SmasherEnemyBehaviour : public EnemyBehaviour {
public:
    /// Seconds before a smash from afar; one from close by needs none.
    float rechargeTime = 5;
    bool doingAttack = false;
    bool rotateWhileAttacking = false;

    void Spawn() override;
    void Die() override;
    void TakeBlastDamage(int amount, Vec3 force, DamageType damageType) override;
    void TakeDamageFlash() override;

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine Attack();

    Animator* animator = nullptr;
    float attackTimer = 0;
    RoutineHandle attack;
};

}  // namespace game
