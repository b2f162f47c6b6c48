#include "combat/skills/DynamiteBehaviour.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/DamageAreaProjector.h"
#include "combat/skills/SkillRules.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {

constexpr float kFuse = 1;
constexpr float kThrowForce = 300;
constexpr float kMarkerDelay = 0.05F;
constexpr float kMarkerSpeed = 10;
constexpr float kTreeReach = 8;
constexpr float kTreeWaveSpeed = 40;
constexpr float kEchoDelay = 1;
constexpr float kEchoLength = 4.6F;

void HitEnemy(EnemyBehaviour& enemy, Vec3 force, int damage) {
    using enum UpgradeTypeEnum;
    enemy.TakeBlastDamage(damage, force, DamageType::Default);
    if (Helper::IsUpgradePurchased(Exp_DynamiteSetEnemyOnFireUnlock) &&
        Helper::RollChance(Helper::GetUpgradesAdjustedValue(Exp_DynamiteChanceToSetEnemyOnFire))) {
        enemy.SetOnFire();
    }
}

}  // namespace

float DynamiteBehaviour::blastRadius() {
    return Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Exp_DynamiteExplosionRange);
}

void DynamiteBehaviour::Setup(Vec3 lookPoint) {
    exploded = false;
    explodeTimer = kFuse;
    gameObject->LookAt(lookPoint);
    rigidBody->SetVelocity(kZero);
    rigidBody->AddForce(Forward() * kThrowForce);
    Sounds().throwSmallObject.Play3D(Position());
    StartRoutine(ShowMarker());
}

Routine DynamiteBehaviour::ShowMarker() {
    co_await Seconds(kMarkerDelay);
    damageAreaProjector = &Game::Current()->vfxPool->Take<DamageAreaProjector>();
    damageAreaProjector->Setup(gameObject, blastRadius(), kMarkerSpeed, kFuse, 0, false);
}

void DynamiteBehaviour::OnFrame() {
    if (explodeTimer > 0) explodeTimer -= Time::Delta();
    if (explodeTimer <= 0 && !exploded) Explode();
}

void DynamiteBehaviour::Explode() {
    if (damageAreaProjector) damageAreaProjector->Release(*gameObject);
    damageAreaProjector = nullptr;
    exploded = true;

    const int damage = int(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Exp_DynamiteDamage));
    skills::SpreadBlast({.centre = Position(), .radius = blastRadius(), .falloff = 35, .lift = 1.5F}, damage, HitEnemy);
    SwingTrees();

    Game& game = *Game::Current();
    game.vfxPool->TakeAt<DynamiteExplosionVFX>(Position() + kUp * 0.1F);
    Sounds().dynamyteExplosion.Play3D(Position());
    game.CameraRigManager->ShakeExplosion(Distance(skills::Player().Position(), Position()));
    Deactivate();
}

void DynamiteBehaviour::SwingTrees() {
    Physics::OverlapSphere(Position(), kTreeReach, nearby, MaskOf(Constants::WOOD));
    for (const Collider* collider : nearby) {
        auto* tree = collider->gameObject->Get<WoodResourceBehaviour>();
        if (!tree || !tree->Alive() || !tree->treeModel) continue;
        const Vec3 trunk = tree->treeModel->Position();
        const float distance = std::max(Distance(trunk, Position()), 1e-3F);
        const float degrees = std::clamp(12 / std::sqrt(distance), 1.F, 6.F);
        tree->PlaySwingAnimation(Cross(Direction(trunk, Position()), kUp) * degrees,
                                 std::clamp(7.5F / distance, 1.F, 1.5F), distance / kTreeWaveSpeed);
    }
}

void DynamiteExplosionVFX::OnEnable() {
    Async::DelayScaledTime(this, kEchoDelay, [this] {
        soundEmitter->SetActive(true);
        Async::DelayScaledTime(this, kEchoLength, [this] { soundEmitter->SetActive(false); });
    });
}

}  // namespace game
