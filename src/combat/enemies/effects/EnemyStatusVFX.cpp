/*
 * Drives the effects that ride on an enemy: fire and frost also hurt it in ticks, while the slow
 * marker just follows. A status Setup calls Begin, which binds the target and starts the tick
 * routine; the subclass supplies the damage, the placement and the fade time. The last tick, the
 * enemy's death and the loss of the target all lead to LifetimeOver, which stops the particles and
 * deactivates the effect after the fade.
 */
#include "combat/enemies/effects/EnemyStatusVFX.h"

#include "app/frame/Async.h"
#include "combat/RunAccess.h"
#include "engine/particles/ParticleSystem.h"

namespace game {
namespace {
constexpr float kTickInterval = 0.5F;
constexpr float kBurnFadeTime = 0.5F;
constexpr float kFrostFadeTime = 1.8F;
constexpr float kSlowMarkerHeight = 1.5F;
}  // namespace

void EnemyStatusVFX::OnCreate() { particles = gameObject->GetAllInChildren<ParticleSystem>(); }

void EnemyStatusVFX::Begin(EnemyBehaviour& enemy, int lifetime) {
    // The former target and its ticks go first, so calling Begin on a running effect restarts the
    // count and does not run two side by side.
    target.Release(this);
    target = EnemyLife(enemy);
    lasting = true;
    ticking.Stop();
    ticking = StartRoutine(Ticks(lifetime));
    enemy.OnDie.Subscribe(this, &EnemyStatusVFX::LifetimeOver);
    Follow(enemy);
}

Routine EnemyStatusVFX::Ticks(int lifetime) {
    // The wait comes before the damage. A lifetime of 3 runs ticks 0 to 6, which land from 0.5 to
    // 3.5 seconds; a lifetime of 0 still gives one.
    for (int tick = 0; float(tick) * kTickInterval <= float(lifetime); ++tick) {
        co_await Seconds(kTickInterval);
        EnemyBehaviour* enemy = Target();
        if (enemy && enemy->Alive()) Tick(*enemy, tick == 0);
    }
    LifetimeOver();
}

void EnemyStatusVFX::OnFrame() {
    if (const EnemyBehaviour* enemy = Target()) {
        Follow(*enemy);
    } else {
        LifetimeOver();  // put on a corpse, which has now gone back to its pool
    }
}

void EnemyStatusVFX::LifetimeOver() {
    // OnFrame also calls this throughout the fade, because the target has been released by then.
    if (!std::exchange(lasting, false)) return;  // a last tick that kills comes here twice
    target.Release(this);
    ticking.Stop();
    for (ParticleSystem* system : particles) system->Stop();
    Async::DelayScaledTime(this, OnEnded(), [this] { Deactivate(); });
}

void ZombieBurningVFX::Setup(EnemyBehaviour& enemy, int lifetime) {
    Begin(enemy, lifetime);
    // The chance is rolled only for enemies that can be knocked down.
    if (enemy.canBeKnockedWithCriticalDamage && run::Roll(UpgradeTypeEnum::Fire_FireKnockdownChance)) {
        enemy.SetToRagdoll(kZero);
    }
}

void ZombieBurningVFX::Tick(EnemyBehaviour& enemy, bool first) { enemy.TakeFireDamage(first); }

void ZombieBurningVFX::Follow(const EnemyBehaviour& enemy) { gameObject->SetPose(enemy.vfxPoint(), kNoRotation); }

float ZombieBurningVFX::OnEnded() { return kBurnFadeTime; }

void EnemyFrostVFX::Setup(EnemyBehaviour& enemy, int lifetime) {
    // OnEnded switched this on in an earlier use.
    frostBreak->gameObject->SetActive(false);
    Begin(enemy, lifetime);
    gameObject->SetLocalScale(enemy.model->LocalScale());
}

void EnemyFrostVFX::Tick(EnemyBehaviour& enemy, bool /*first*/) { enemy.TakeFrostDamage(); }

void EnemyFrostVFX::Follow(const EnemyBehaviour& enemy) {
    gameObject->SetPose(enemy.vfxPoint(), enemy.CheshTransform()->Rotation());
}

float EnemyFrostVFX::OnEnded() {
    // The ice vanishes at once, and the break effect has the fade time to play.
    iceBlock->Clear();
    frostBreak->gameObject->SetActive(true);
    return kFrostFadeTime;
}

void SpeedDebuffVFX::Setup(EnemyBehaviour& enemy) {
    // The marker ends on the enemy's death, so one that is already dead gets none.
    if (!enemy.Alive()) {
        Deactivate();
        return;
    }
    enemyBehaviour = EnemyLife(enemy);
    enemy.OnDie.Subscribe(this, &SpeedDebuffVFX::End);
    // Places the marker now, not a frame late at its old position.
    OnFrame();
}

void SpeedDebuffVFX::OnFrame() {
    if (const EnemyBehaviour* enemy = enemyBehaviour.Get()) {
        gameObject->SetPosition(enemy->vfxPoint() + kUp * kSlowMarkerHeight);
    } else {
        End();
    }
}

void SpeedDebuffVFX::End() {
    enemyBehaviour.Release(this);
    Deactivate();
}

}  // namespace game
