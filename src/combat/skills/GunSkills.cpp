/*
 * Fires bullets for two self-acting skills. The circle skill waits for its turn and sends a full
 * ring from above the player. The floating gun trails the player day and night, but charges, aims
 * and shoots only at night. Both take bullets from the pool, scale damage with the night index and
 * empty their recharge after firing.
 */
#include "combat/skills/GunSkills.h"

#include "combat/Impacts.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/guns/GunEffects.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {
constexpr int kCircleBullets = 12;
constexpr int kCircleDamageStep = 5;

constexpr float kHoverHeight = 2.2F;
constexpr float kHoverSpeed = 2;
constexpr float kTurnSpeed = 20;
constexpr float kSightRange = 12;
constexpr float kBulletLifetime = 0.6F;
constexpr float kBulletSpeed = 25;
constexpr int kBulletDamage = 19;
}  // namespace

void BulletCircleSpecialSkill::OnFrame() {
    HoverOverPlayer(1);
    if (!TurnHasCome()) return;
    // 5 on the first night, where the index is 0, and 20 at index 3.
    const int damage = kCircleDamageStep * (run::NightIndex() + 1);
    const FirendlyProjectileConfig& config = run::Player().gunBehaviour->Config->bulletConfig;
    for (int i = 0; i < kCircleBullets; ++i) {
        // Twelve bullets stand 30 degrees apart; each starts one unit out along its own heading.
        const Quat heading = Yaw(360 * float(i) / kCircleBullets);
        auto& bullet = run::Bullets().Take<GunAbilityProjectile>();
        bullet.gameObject->SetPose(Position() + heading * kForward, heading);
        bullet.Setup(config.lifetime, damage, config.speed, nullptr);
    }
    Sounds().bulletsCircleAbilityShoot.Play3D(Position());
    // Recharge returns false while the timer is full, so without this reset the skill would not
    // fire again that night.
    RechargeTimer = 0;
}

void FloatingGunCharacterSpecialSkill::OnDusk() {
    SpecialSkillBase::OnDusk();
    gunHolder->SetLocalScale(0);
    TweenScale(*gunHolder, 1, 0.5F);
    gunHolder->SetActive(true);
}

void FloatingGunCharacterSpecialSkill::OnDawn() {
    KillTweens(gunHolder);
    // Only the holder is put to sleep, and not before it has shrunk. The base OnDawn is not
    // called, so the skill object stays active and keeps following the player by day.
    TweenScale(*gunHolder, 0, 0.2F).OnComplete([this] { gunHolder->SetActive(false); });
}

void FloatingGunCharacterSpecialSkill::OnFrame() {
    if (!Game::Current()) return;
    const GameObject& player = *run::Player().gameObject;
    // Above the player, one unit behind and one to the left.
    const Vec3 perch = player.Position() + kUp * kHoverHeight - player.Forward() - player.Right();
    gameObject->SetPosition(Lerp(Position(), perch, kHoverSpeed * Time::Delta()));
    if (run::IsDay()) return;

    // The result is ignored on purpose: a full timer waits here until an enemy comes within range,
    // and the check below then fires at once.
    Recharge();
    const EnemyBehaviour* enemyTarget = Helper::FindClosestEnemy(gunModel->Position(), {}, kSightRange);
    if (!enemyTarget) return;
    const Quat aim = LookRotation(enemyTarget->vfxPoint() - gunModel->Position());
    gunModel->SetRotation(Lerp(gunModel->Rotation(), aim, kTurnSpeed * Time::Delta()));
    if (RechargeTimer >= RechargeDuration) Shoot();
}

void FloatingGunCharacterSpecialSkill::Shoot() {
    animator->SetTrigger("Shoot");
    RechargeTimer = 0;
    Game& game = *Game::Current();
    game.vfxPool->Take<PistolMuzzleFlashVFX>().Setup(*bulletSpawnTransform);
    gunConfig->shootSound.Play2D();
    auto& bullet = game.bulletPool->TakeAt<FloatingGunProjectile>(bulletSpawnTransform->Position());
    // The bullet follows the barrel, which may still be turning towards the enemy.
    bullet.gameObject->SetForward(bulletSpawnTransform->Forward());
    bullet.Setup(kBulletLifetime, run::NightIndex() + kBulletDamage, kBulletSpeed, nullptr);
}

void FloatingGunProjectile::OnImpactEnemy(EnemyBehaviour& enemy) {
    enemy.TakeDefaultDamage(damage);
    ShowFleshHit(enemy, Position());
    LifetimeOver();
}

}  // namespace game
