#pragma once

#include "combat/guns/GunProjectile.h"

namespace engine {
class ParticleSystem;
}

// What the six guns fire.
namespace game {

/// The common bullet: ends at its first enemy, unless it bounces on. It may also split.
class RevolverProjectile : public GunProjectile {
public:
    void OnImpactEnemy(EnemyBehaviour& enemy) override;

private:
    bool TryBounce(const EnemyBehaviour& enemy);
};

/// Passes through a few enemies, weaker with each.
class HuntingRifleProjectile : public GunProjectile {
public:
    ParticleSystem* smokes = nullptr;

    void Setup(float flightTime, int bulletDamage, float flightSpeed, EnemyBehaviour* hitEnemy) override;
    void OnImpactEnemy(EnemyBehaviour& enemy) override;
    void LifetimeOver() override;
};

/// Passes through every enemy. Its collider child weaves from side to side round the line of flight.
class CrossbowProjectile : public GunProjectile {
public:
    /// Flies for just `flightTime`.
    void Setup(float flightTime, int bulletDamage, float flightSpeed, EnemyBehaviour* hitEnemy) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnImpactEnemy(EnemyBehaviour& enemy) override;
    void OnImpactWoodResource(WoodResourceBehaviour& tree) override;
    void OnImpactStonedResource() override;
    void OnImpactGround() override;
    void LifetimeOver() override;

private:
    void Explode() const;
    void ShowShatter() const;

    float amplitude = 0;
    float timeTracker = 0;
};

}  // namespace game
