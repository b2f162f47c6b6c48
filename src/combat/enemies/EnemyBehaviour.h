#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/Destructable.h"
#include "combat/enemies/DamageType.h"

namespace game {

struct EnemyConfig;
class EnemyDamageTextGroup;
class EnemyMovement;
class EnemyVisibilityHandler;
class MaterialFlash;
class RagdollBehaviour;

/// The base of every enemy kind. The object is pooled: each Init begins a new life, and deactivation ends it.
class EnemyBehaviour : public Destructable, public IPoolable {
public:
    static constexpr float ATTACK_ANGLE = 120;    // full width of the attack cone
    static constexpr float ATTACK_RADIUS = 1.6F;  // a swing may start within this distance

    GameObject* model = nullptr;
    EnemyVisibilityHandler* enemyVisibility = nullptr;
    const EnemyConfig* config = nullptr;
    GameObject* goldPouchOrigin = nullptr;
    RagdollBehaviour* ragdollBehaviour = nullptr;
    EnemyMovement* enemyMovement = nullptr;
    bool canBeKnockedWithCriticalDamage = false;
    bool canBeKnockedOnDeath = false;
    /// May be null.
    MaterialFlash* materialFlash = nullptr;
    /// The floating numbers now riding on this enemy, if any.
    Ref<EnemyDamageTextGroup> damageTextGroup;
    bool isAttacking = false;

    Event<> OnStartChasing;
    Event<> OnStopChasing;
    Event<Vec3> OnRagdollHitGround;
    Event<> OnSpawned;

    /// The chest, where hit effects and numbers appear.
    GameObject* CheshTransform() const;
    Vec3 vfxPoint() const;
    bool IsVisibleByPlayer() const;
    /// Differs from one life of the pooled object to the next.
    uint32_t Life() const { return life; }

    float DistanceToPlayer() const;
    bool PlayerInAttackRange() const;
    bool PlayerInDamageRange() const;
    bool PlayerInAttackAngle() const;

    virtual void Init();
    virtual void Spawn();
    void Die() override;
    /// A zero force lets the body collapse where it stands. A sinking corpse ignores it.
    virtual void SetToRagdoll(Vec3 impactForce);

    void TakeBulletDamage(int bulletDamage, const GameObject* bulletTransform, bool isCrossbow);
    virtual void TakeDefaultDamage(int amount);
    void TakeMysticDamage(int amount);
    virtual void TakeBlastDamage(int amount, Vec3 force, DamageType damageType);
    virtual void TakeFireDamage(bool firstTick);
    virtual void TakeFrostDamage();
    virtual void TakeDamageFlash();
    static int TryDoCriticalDamage(int bulletDamage);
    void Heal(int amount);

    void SetOnFire();
    /// `duration` is in seconds.
    void SetOnFire(int duration);
    void SetOnFrost();
    void TrySetOnFireNearbyEnemies();
    void TrySetOnFrostNearbyEnemies();

    void OnFrame() override;
    void OnDisable() override;

protected:
    /// A blast as felt by the kinds that stay on their feet.
    void TakeBlastWithoutKnock(int amount, DamageType damageType);

private:
    void TakeHit(int amount, Vec3 deathForce);
    void ShowHit(DamageType damageType, int amount);

    uint32_t life = 0;
};

}  // namespace game
