/*
 * Turns enemy events into sound. On creation a component looks up through its parents for the
 * enemy and subscribes to its events, and from then on those events alone drive playback. Sounds
 * play at the component's position, except the ragdoll's landing, which uses the point that the
 * event carries.
 */
#include "combat/enemies/feedback/EnemySounds.h"

#include "app/sound/AudioDB.h"
#include "combat/enemies/kinds/FusedEnemies.h"

namespace game {

void ZombieSounds::OnCreate() {
    EnemyBehaviour& enemy = *gameObject->GetInParents<EnemyBehaviour>();
    enemy.OnSpawned.Subscribe(this,
                              [this] { Random::Pick(Sounds().zombieChaseGrowlingVariations).Play3D(Position()); });
    enemy.OnDamageTaken.Subscribe(this, [this](int) { Sounds().zombieRoar.Play3D(Position()); });
    enemy.OnDie.Subscribe(this, [this] { Sounds().zombieDeathRoar.Play3D(Position()); });
    enemy.OnRagdollHitGround.Subscribe(this, [](Vec3 place) { Sounds().zombieRagdollHitsGround.Play3D(place); });
}

void SmasherZombieSounds::OnCreate() {
    EnemyBehaviour& enemy = *gameObject->GetInParents<EnemyBehaviour>();
    enemy.OnDie.Subscribe(this, [this] { Sounds().smasherZombieDeath.Play3D(Position()); });
}

void ExploderEnemySounds::OnCreate() {
    // The lookup names the exploding type because OnExplosionAttackTriggered is declared there,
    // not on EnemyBehaviour.
    ExplodingEnemyBehaviour& enemy = *gameObject->GetInParents<ExplodingEnemyBehaviour>();
    enemy.OnExplosionAttackTriggered.Subscribe(this, [this] { Sounds().zombieExplosionRoar.Play3D(Position()); });
    enemy.OnDie.Subscribe(this, [this] { Sounds().zombieExplosion.Play3D(Position()); });
}

}  // namespace game
