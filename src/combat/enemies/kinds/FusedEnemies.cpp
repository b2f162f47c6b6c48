#include "combat/enemies/kinds/FusedEnemies.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "combat/enemies/EnemyLife.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/RunAccess.h"
#include "combat/enemies/attacks/FrostExplosionArea.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/skills/DamageAreaProjector.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {
constexpr NameId kFuse = "ExplodeAttack";
constexpr float kProximityInterval = 0.4F;

constexpr float kExploderFuse = 1;
constexpr float kMarkerFollowSpeed = 0.5F;
constexpr float kTreeRange = 8;
constexpr float kShockSpeed = 30;  // units a second
constexpr float kBlastForce = 200;
constexpr float kBlastFalloff = 30;  // force lost for each unit of distance
constexpr float kBlastLift = 0.6F;
constexpr float kShakeDistanceScale = 1.25F;

constexpr float kCrawlerFuse = 0.5F;
constexpr float kFreezeRange = 1.5F;

bool CanBeCaught(const EnemyBehaviour& enemy) {
    return enemy.Alive() && !dynamic_cast<const ExplodingEnemyBehaviour*>(&enemy);
}

float BlastRange() { return run::Stat(UpgradeTypeEnum::Exp_ExplodingEnemyRange); }
}  // namespace

void FusedEnemyBehaviour::OnCreate() {
    OnHealthChanged.Subscribe(this, [this] {
        if (!Alive() && Running()) LightFuse();
    });
}

void FusedEnemyBehaviour::Init() {
    EnemyBehaviour::Init();
    glowObject->SetActive(false);
    explodeSequenceTriggered = false;
}

void FusedEnemyBehaviour::OnFrame() {
    EnemyBehaviour::OnFrame();
    if (explodeSequenceTriggered) return;
    processTimer -= Time::Delta();
    if (processTimer > 0) return;
    processTimer = kProximityInterval;
    if (DistanceToPlayer() <= explodeTriggerRadius) LightFuse();
}

void FusedEnemyBehaviour::LightFuse() {
    if (explodeSequenceTriggered) return;
    explodeSequenceTriggered = true;
    glowObject->SetActive(true);
    enemyMovement->ForceStopNavigation();
    animator->SetTrigger(kFuse);
    StartRoutine(BurnFuse());
}

void FusedEnemyBehaviour::TakeDamage(int amount) {
    if (amount == 0 || !Alive()) return;
    const int taken = std::min(amount, CurrentHealth);
    CurrentHealth -= taken;
    OnHealthChanged.Raise();
    OnDamageTaken.Raise(taken);
}

void FusedEnemyBehaviour::TakeBlastDamage(int amount, Vec3 /*force*/, DamageType damageType) {
    TakeBlastWithoutKnock(amount, damageType);
}

void FusedEnemyBehaviour::TakeDamageFlash() {
    if (!explodeSequenceTriggered) EnemyBehaviour::TakeDamageFlash();
}

Routine ExplodingEnemyBehaviour::BurnFuse() {
    auto& marker = run::Effects().Take<DamageAreaProjector>();
    marker.Setup(gameObject, BlastRange(), kMarkerFollowSpeed, kExploderFuse, 0, false);
    if (materialFlash) materialFlash->Flash(kAttackFlashColor, 0.7F, kExploderFuse, -1, 0.08F);
    OnExplosionAttackTriggered.Raise();
    co_await Seconds(kExploderFuse);
    // By day a marker puts itself away, and another blast may have taken it since.
    if (marker.target == gameObject) marker.Disable();
    Die();
}

void ExplodingEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    const float range = BlastRange();
    SwingTrees();
    BlastEnemies(range);
    const float toPlayer = Distance(vfxPoint(), run::Player().Position() + kUp);
    if (toPlayer < range) run::HurtPlayer();
    Game::Current()->CameraRigManager->ShakeExplosion(kShakeDistanceScale * toPlayer);
    run::Effects().TakeAt<EnemyExplosionVFX>(Flat(vfxPoint()));
    Deactivate();
}

void ExplodingEnemyBehaviour::SwingTrees() {
    Physics::OverlapSphere(Position(), kTreeRange, trees, MaskOf(Constants::WOOD));
    for (const Collider* trunk : trees) {
        auto* tree = trunk->gameObject->Get<WoodResourceBehaviour>();
        if (!tree || !tree->Alive() || !tree->treeModel) continue;
        const Vec3 place = tree->treeModel->Position();
        const float distance = Distance(Position(), place);
        const Vec3 sway = Cross(Direction(place, Position()), kUp) * std::clamp(5 / std::sqrt(distance), 2.F, 8.F);
        tree->PlaySwingAnimation(sway, std::clamp(7.5F / distance, 1.F, 1.5F), distance / 40);
    }
}

void ExplodingEnemyBehaviour::BlastEnemies(float range) {
    const Vec3 centre = Position();
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(centre, range)) {
        if (!CanBeCaught(*enemy)) continue;
        const float distance = Distance(centre, enemy->Position());
        Async::DelayScaledTime(enemy, distance / kShockSpeed, [life = EnemyLife(*enemy), centre, distance] {
            EnemyBehaviour* victim = life.Get();
            if (!victim) return;
            const bool doubled = run::Bought(UpgradeTypeEnum::Exp_ExplodingEnemyDoubleDamageUnlock);
            const Vec3 away = Direction(centre, victim->Position()) + kUp * kBlastLift;
            victim->TakeBlastDamage(Constants::BASE_EXPLODING_ENEMY_DAMAGE * (doubled ? 2 : 1),
                                    away * (kBlastForce - kBlastFalloff * distance), DamageType::Default);
        });
    }
}

Routine CrawlerEnemyBehaviour::BurnFuse() {
    if (materialFlash) materialFlash->Flash(App::Database->blue, 0.7F, kCrawlerFuse, -1, 0.08F);
    co_await Seconds(kCrawlerFuse);
    Die();
}

void CrawlerEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(Position(), kFreezeRange)) {
        if (enemy != this && CanBeCaught(*enemy)) enemy->SetOnFrost();
    }
    run::Effects().Take<FrostExplosionArea>().Setup(Position());
    Sounds().iceCrawlerExplosion.Play3D(Position());
    Deactivate();
}

}  // namespace game
