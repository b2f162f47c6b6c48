/*
 * Runs enemies that go off instead of just falling. A player close by or spent health leads to
 * LightFuse, which stops the enemy and starts the subclass's BurnFuse; that routine waits and then
 * calls Die, where the blast or the frost happens. explodeSequenceTriggered lets the fuse be lit
 * once per life, and Init clears it. Damage alone never calls Die here: it only raises events, and
 * the health subscription made in OnCreate lights the fuse.
 */
#include "combat/enemies/kinds/FusedEnemies.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "combat/Blast.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/attacks/FrostExplosionArea.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/skills/DamageAreaProjector.h"
#include "engine/animation/Animator.h"

namespace game {
namespace {
constexpr NameId kFuse = "ExplodeAttack";
constexpr float kProximityInterval = 0.4F;

constexpr float kExploderFuse = 1;
constexpr float kMarkerFollowSpeed = 0.5F;
constexpr float kShockSpeed = 30;  // units a second
constexpr float kBlastLift = 0.6F;
constexpr float kShakeDistanceScale = 1.25F;

constexpr float kCrawlerFuse = 0.5F;
constexpr float kFreezeRange = 1.5F;

// Exploding enemies are left out of both the blast and the frost, so one blast does not reach the
// next exploder. A living crawler can still be caught.
bool CanBeCaught(const EnemyBehaviour& enemy) {
    return enemy.Alive() && !dynamic_cast<const ExplodingEnemyBehaviour*>(&enemy);
}

// Weakens in a straight line: 200 at the centre, 140 at 2 units, 80 at 4.
float Push(float distance) { return 200 - 30 * distance; }
// A tree 1 unit away gets 5 and one at 4 units gets 2.5. The clamp caps trees very close by at 8,
// where the division grows without limit, and holds those past 6.25 units at 2.
float TreeSway(float distance) { return std::clamp(5 / std::sqrt(distance), 2.F, 8.F); }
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
    // Once the fuse burns, distance no longer matters: walking away does not put it out.
    if (explodeSequenceTriggered) return;
    processTimer -= Time::Delta();
    if (processTimer > 0) return;
    processTimer = kProximityInterval;
    if (DistanceToPlayer() <= explodeTriggerRadius) LightFuse();
}

void FusedEnemyBehaviour::LightFuse() {
    // Both triggers can come in the same life, such as a shot that empties the health of an enemy
    // already burning. A second pass would start a second routine and so a second Die.
    if (explodeSequenceTriggered) return;
    explodeSequenceTriggered = true;
    glowObject->SetActive(true);
    enemyMovement->ForceStopNavigation();
    animator->SetTrigger(kFuse);
    StartRoutine(BurnFuse());
}

void FusedEnemyBehaviour::TakeDamage(int amount) {
    if (amount == 0 || !Alive()) return;
    // Damage is cut to the health that is left, so 30 on an enemy with 12 leaves exactly zero and
    // reports 12.
    const int taken = std::min(amount, CurrentHealth);
    CurrentHealth -= taken;
    // Raised before OnDamageTaken, so on a fatal hit the fuse is already lit when the damage
    // listeners run.
    OnHealthChanged.Raise();
    OnDamageTaken.Raise(taken);
}

void FusedEnemyBehaviour::TakeBlastDamage(int amount, Vec3 /*force*/, DamageType damageType) {
    TakeBlastWithoutKnock(amount, damageType);
}

void FusedEnemyBehaviour::TakeDamageFlash() {
    // Keeps the hit flash from cutting into the flash that the fuse has started.
    if (!explodeSequenceTriggered) EnemyBehaviour::TakeDamageFlash();
}

Routine ExplodingEnemyBehaviour::BurnFuse() {
    auto& marker = run::Effects().Take<DamageAreaProjector>();
    marker.Setup(gameObject, BlastRange(), kMarkerFollowSpeed, kExploderFuse, 0, false);
    if (materialFlash) materialFlash->Flash(kAttackFlashColor, 0.7F, kExploderFuse, -1, 0.08F);
    OnExplosionAttackTriggered.Raise();
    co_await Seconds(kExploderFuse);
    // The marker was taken by hand for this fuse, so it is handed back before Die goes on to
    // deactivate the enemy.
    marker.Release(*gameObject);
    Die();
}

void ExplodingEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    const float range = BlastRange();
    SwingTrees(Position(), TreeSway);
    const bool doubled = run::Bought(UpgradeTypeEnum::Exp_ExplodingEnemyDoubleDamageUnlock);
    const Blast blast{.centre = Position(),
                      .radius = range,
                      .push = Push,
                      .lift = kBlastLift,
                      .speed = kShockSpeed,
                      .catches = CanBeCaught};
    blast.Spread(Constants::BASE_EXPLODING_ENEMY_DAMAGE * (doubled ? 2 : 1));
    // Measured to a point above the player's position, not to the ground under the player.
    const float toPlayer = Distance(vfxPoint(), run::Player().Position() + kUp);
    if (toPlayer < range) run::HurtPlayer();
    Game::Current()->CameraRigManager->ShakeExplosion(kShakeDistanceScale * toPlayer);
    run::Effects().TakeAt<EnemyExplosionVFX>(Flat(vfxPoint()));
    Deactivate();
}

Routine CrawlerEnemyBehaviour::BurnFuse() {
    if (materialFlash) materialFlash->Flash(App::Database->blue, 0.7F, kCrawlerFuse, -1, 0.08F);
    co_await Seconds(kCrawlerFuse);
    Die();
}

void CrawlerEnemyBehaviour::Die() {
    EnemyBehaviour::Die();
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(Position(), kFreezeRange)) {
        // The range query can return the crawler itself, hence the first test.
        if (enemy != this && CanBeCaught(*enemy)) enemy->SetOnFrost();
    }
    run::Effects().Take<FrostExplosionArea>().Setup(Position());
    Sounds().iceCrawlerExplosion.Play3D(Position());
    Deactivate();
}

}  // namespace game
