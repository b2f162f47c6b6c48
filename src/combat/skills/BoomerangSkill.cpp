/*
 * Throws a pooled boomerang from the character and brings it back. A tween carries it out towards
 * the closest enemy; when that completes, targetReached hands the movement to OnFrame, which
 * steers it to the character until contact deactivates it. Enemies are hit on the way out and on
 * the way back, with hitEnemies spacing the hits on the same one.
 */
#include "combat/skills/BoomerangSkill.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {
constexpr float kThrowHeight = 1.2F;
constexpr float kFlightHeight = 1.4F;
constexpr float kReach = 8;
constexpr float kOutwardTime = 0.8F;
constexpr float kReturnSpeed = 15;
constexpr float kTurnTime = 0.3F;
constexpr float kHitInterval = 0.3F;
constexpr int kDamage = 26;
}  // namespace

void BoomerangCharacterSpecialSkill::OnFrame() {
    if (!TurnHasCome()) return;
    run::Bullets().TakeAt<BoomerangProjectile>(run::Player().Position() + kUp * kThrowHeight);
    RechargeTimer = 0;
}

void BoomerangProjectile::OnEnable() {
    hitEnemies.clear();
    // The spin loops forever, so the one from the last flight must end before a new one starts.
    KillTweens(boomerangModel);
    boomerangModel->SetLocalScale(0);
    boomerangModel->SetLocalRotation(kNoRotation);
    TweenScale(*boomerangModel, 1, 0.25F).SetEase(Ease::InSine);
    TweenSpin(*boomerangModel, {0, 360, 0}, kTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);

    const EnemyBehaviour* target = Helper::FindClosestEnemy(Position(), {}, kUnlimited);
    // This also clears the true left by the last flight.
    targetReached = target == nullptr;  // with nothing to fly at, it comes straight back
    if (!target) return;
    const Vec3 thrower = run::Player().Position();
    // The turning point is fixed at the throw, 8 units from the character whatever the enemy's
    // distance: one at 3 units is flown past, one at 20 is not reached.
    TweenPosition(*gameObject, thrower + kUp * kFlightHeight + Direction(thrower, target->Position()) * kReach,
                  kOutwardTime)
        .SetEase(Ease::OutSine)
        .OnComplete([this] { targetReached = true; });
    Sounds().boomerangThrow.Play3D(Position());
}

void BoomerangProjectile::OnFrame() {
    for (HitEnemies& hit : hitEnemies) hit.timer -= Time::Delta();
    std::erase_if(hitEnemies, [](const HitEnemies& hit) { return hit.timer <= 0; });
    if (!targetReached) return;
    // Worked out afresh each frame, so the boomerang follows a character who walks away.
    const Vec3 hand = run::Player().Position() + kUp * kFlightHeight;
    gameObject->SetPosition(MoveTowards(Position(), hand, kReturnSpeed * Time::Delta()));
}

void BoomerangProjectile::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Constants::ENEMY) {
        OnTriggerStay(other);
        return;
    }
    auto* enemy = other.gameObject->GetInParents<EnemyBehaviour>();
    // An enemy stays listed for kHitInterval after a hit, and entering it again within that time
    // does nothing. Later, as on the way back, it is hurt again.
    if (!enemy || std::ranges::any_of(hitEnemies, [enemy](const HitEnemies& hit) { return hit.enemy == enemy; }))
        return;
    hitEnemies.push_back({kHitInterval, enemy});
    enemy->TakeDefaultDamage(run::NightIndex() + kDamage);
    Sounds().boomerangImpact.Play3D(Position());
}

// It may be touching the character already when it turns back.
void BoomerangProjectile::OnTriggerStay(Collider& other) {
    // The flight starts at the character, so without targetReached the boomerang could be caught
    // as it is thrown.
    if (targetReached && other.Layer() == Constants::PLAYER) Deactivate();
}

}  // namespace game
