#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace game {

class EnemyBehaviour;
class GunProjectile;
class WoodResourceBehaviour;

/// On a projectile's trigger child: sorts what it touches by layer.
class ProjectileCollider : public Component {
public:
    GunProjectile* gunProjectile = nullptr;
    Collider* collider = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

/// A pooled bullet that flies straight. The base passes through every enemy once.
class GunProjectile : public Component, public IPoolable {
public:
    ProjectileCollider* colliderObject = nullptr;
    /// Shown while it flies; may be null. What should linger, as a trail, stays outside it.
    GameObject* model = nullptr;

    /// Call after placing and turning it. It flies for twice `flightTime`; `hitEnemy` counts as already hit.
    virtual void Setup(float flightTime, int bulletDamage, float flightSpeed, EnemyBehaviour* hitEnemy);
    void OnFrame() override;
    virtual void OnImpactEnemy(EnemyBehaviour& enemy);
    virtual void OnImpactWoodResource(WoodResourceBehaviour& tree);
    virtual void OnImpactStonedResource();
    virtual void OnImpactGround();
    virtual void LifetimeOver();

    int Damage() const { return damage; }
    bool Spent() const { return lifetimeOver; }
    /// The damage lost after passing that many enemies.
    static int GetPenetrationPenalty(int enemiesPassed);

protected:
    void Fly() const;
    /// False when the enemy has been hit already.
    bool RecordHit(EnemyBehaviour& enemy);
    static void RollBurnAndFrost(EnemyBehaviour& enemy);
    /// Sends a copy from the same pool off to each side, and shows the ricochet.
    void Split(GunProjectile& (*take)(), float headStart, EnemyBehaviour& enemy) const;
    void ShowRicochet(const EnemyBehaviour& enemy) const;
    /// Stops the flight, and goes back to the pool once the trail has had time to fade.
    void EndLife(float lingerSeconds);

    std::vector<EnemyBehaviour*> hitEnemies;
    int damage = 0;
    float lifetime = 0;
    float passedTime = 0;
    float speed = 0;
    bool lifetimeOver = false;
    int penetratedEnemies = 0;

private:
    Routine DeactivateAfter(float seconds);

    RoutineHandle lifeEndCoroutine;
};

/// The bullet of the bullet circle.
class GunAbilityProjectile : public GunProjectile {};

}  // namespace game
