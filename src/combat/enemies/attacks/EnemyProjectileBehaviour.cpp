#include "combat/enemies/attacks/EnemyProjectileBehaviour.h"

#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/RunAccess.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/guns/GunEffects.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {
constexpr float kFlightTime = 4;
constexpr float kTurnSpeed = 35;  // degrees a second
constexpr float kRestTime = 0.2F;

enum class Surface { Flesh = 0, Ground = 1, Wood = 2, Rock = 4 };

void PlayImpact(Vec3 position, Surface surface) {
    Sounds().bulletImpact.Play3DPassFloat(position, {{Constants::BulletImpactSurface, float(surface)}});
}
}  // namespace

void EnemyProjectileBehaviour::Setup(EnemyBehaviour& thrower) {
    hitEnemies.assign(1, &thrower);
    activeTimer = kFlightTime;
    mainCollider->SetEnabled(true);
    particleSystemObject->SetActive(true);
}

void EnemyProjectileBehaviour::OnFrame() {
    if (!mainCollider->Enabled()) return;
    const Vec3 toPlayer = Flat(run::Player().Position() - Position());
    if (!IsZero(toPlayer)) {
        gameObject->SetRotation(
            RotateTowards(gameObject->Rotation(), LookRotation(toPlayer), kTurnSpeed * Time::Delta()));
    }
    gameObject->Translate(Forward() * bulletSpeed * Time::Delta());
    activeTimer -= Time::Delta();
    if (activeTimer <= 0) End();
}

void EnemyProjectileBehaviour::OnTriggerEnter(Collider& other) {
    switch (other.Layer()) {
        case Constants::PLAYER:
            run::HurtPlayer();
            Sounds().enemyProjectileImpact.Play3D(Position());
            ShowImpact();
            break;
        case Constants::GROUND:
            run::Effects().TakeAt<BulletImpactGroundVFX>(Position());
            PlayImpact(Position(), Surface::Ground);
            break;
        case Constants::ROCK:
        case Constants::WOOD:
            PlayImpact(Position(), other.Layer() == Constants::ROCK ? Surface::Rock : Surface::Wood);
            ShowImpact();
            break;
        case Constants::ENEMY:
            if (auto* enemy = other.gameObject->GetInParents<EnemyBehaviour>()) HitEnemy(*enemy);
            return;
        default: return;
    }
    End();
}

void EnemyProjectileBehaviour::HitEnemy(EnemyBehaviour& enemy) {
    if (!run::Bought(UpgradeTypeEnum::Mystic_ThrowerFriendlyFireUnlock)) return;
    if (std::find(hitEnemies.begin(), hitEnemies.end(), &enemy) != hitEnemies.end()) return;
    hitEnemies.push_back(&enemy);
    PlayImpact(Position(), Surface::Flesh);
    ShowImpact();
    enemy.TakeMysticDamage(int(run::Stat(UpgradeTypeEnum::Mystic_ThrowerFriendlyFireDamage)));
    run::Effects().TakeAt<BloodSplashVFX>(enemy.vfxPoint()).gameObject->LookAt(Position());
    PlayImpact(enemy.vfxPoint(), Surface::Flesh);
}

void EnemyProjectileBehaviour::ShowImpact() const {
    run::Effects().Take<EnemyProjectileImpactVFX>().gameObject->SetPose(Position(), gameObject->Rotation());
}

void EnemyProjectileBehaviour::End() {
    if (!mainCollider->Enabled()) return;
    ShowImpact();
    particleSystemObject->SetActive(false);
    mainCollider->SetEnabled(false);
    Sounds().enemyProjectileDestroyed.Play3D(Position());
    Async::DelayScaledTime(this, kRestTime, [this] { Deactivate(); });
}

}  // namespace game
