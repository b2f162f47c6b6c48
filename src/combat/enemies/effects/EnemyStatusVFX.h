#pragma once

#include <vector>

#include "app/frame/GameObjectPool.h"
#include "combat/enemies/EnemyLife.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A state that follows one enemy and hurts it every half second.
class EnemyStatusVFX : public Component, public IPoolable {
public:
    /// Null once the effect has ended.
    EnemyBehaviour* Target() const { return target.Get(); }

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// A lifetime of L seconds gives 2L + 1 ticks.
    void Begin(EnemyBehaviour& enemy, int lifetime);
    virtual void Tick(EnemyBehaviour& enemy, bool first) = 0;
    virtual void Follow(const EnemyBehaviour& enemy) = 0;
    /// Returns the seconds that the effect stays to fade.
    virtual float OnEnded() = 0;

private:
    Routine Ticks(int lifetime);
    void LifetimeOver();

    std::vector<ParticleSystem*> particles;
    EnemyLife target;
    RoutineHandle ticking;
    bool lasting = false;
};

class ZombieBurningVFX : public EnemyStatusVFX {
public:
    void Setup(EnemyBehaviour& enemy, int lifetime);

private:
    void Tick(EnemyBehaviour& enemy, bool first) override;
    void Follow(const EnemyBehaviour& enemy) override;
    float OnEnded() override;
};

class EnemyFrostVFX : public EnemyStatusVFX {
public:
    ParticleSystem* iceBlock = nullptr;
    ParticleSystem* frostBreak = nullptr;

    void Setup(EnemyBehaviour& enemy, int lifetime);

private:
    void Tick(EnemyBehaviour& enemy, bool first) override;
    void Follow(const EnemyBehaviour& enemy) override;
    float OnEnded() override;
};

/// Hangs over a slowed enemy until it dies.
class SpeedDebuffVFX : public Component, public IPoolable {
public:
    void Setup(EnemyBehaviour& enemy);

    void OnFrame() override;

private:
    void End();

    EnemyLife enemyBehaviour;
};

}  // namespace game
