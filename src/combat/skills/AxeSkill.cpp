/*
 * Throws a volley of pooled axes and flies each of them. The skill schedules the throws, and each
 * throw picks the closest enemy that the volley has not chosen yet. An axe then flies straight
 * until its time runs out or it touches something that stops it; after a hit it hides, lingers
 * briefly and deactivates.
 */
#include "combat/skills/AxeSkill.h"

#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "combat/Impacts.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {

constexpr int kAxes = 6;
constexpr float kThrowInterval = 0.15F;
constexpr float kFlightHeight = 1.4F;
constexpr float kFlightTime = 2;
constexpr float kSpeed = 8;
constexpr float kSpin = 800;         // degrees a second
constexpr float kLingerTime = 0.3F;  // for the trail to fade
constexpr int kDamage = 10;
constexpr int kDamageStep = 2;

}  // namespace

void ThrowingAxeCharacterSpecialSkill::OnFrame() {
    if (!TurnHasCome()) return;
    chosen.clear();
    // The first axe is thrown with no delay and the sixth after 0.75 seconds. Each looks for its
    // target at its own throw, not when the volley starts.
    for (int i = 0; i < kAxes; ++i) Async::DelayScaledTime(this, kThrowInterval * float(i), [this] { ThrowAxe(); });
    RechargeTimer = 0;
}

void ThrowingAxeCharacterSpecialSkill::ThrowAxe() {
    const PlayerBehaviour& player = run::Player();
    const auto& axe = run::Bullets().TakeAt<ThrowingAxeProjectile>(WithY(player.Position(), kFlightHeight));
    EnemyBehaviour* target = Helper::FindClosestEnemy(axe.Position(), chosen, kUnlimited);
    // With fewer enemies than axes, the rest fly the way the character faces.
    axe.gameObject->SetForward(target ? Direction(player.Position(), target->Position()) : player.Forward());
    chosen.push_back(target);
}

void ThrowingAxeProjectile::OnEnable() {
    // EndLife switched these off, and a pooled axe comes back in that state.
    meshRenderer->SetEnabled(true);
    collider->SetEnabled(true);
    activeTimer = kFlightTime;
}

void ThrowingAxeProjectile::OnFrame() {
    // A full flight covers 16 units. The axe also moves on, unseen, while EndLife waits.
    gameObject->Translate(Forward() * kSpeed * Time::Delta());
    model->RotateLocal(AngleAxis(kSpin * Time::Delta(), kRight));
    if (activeTimer > 0) activeTimer -= Time::Delta();
    if (activeTimer <= 0) Deactivate();
}

void ThrowingAxeProjectile::OnTriggerEnter(Collider& other) {
    switch (other.Layer()) {
        case Constants::ENEMY: HitEnemy(other); break;
        case Constants::WOOD: ShowTreeHit(*gameObject, other.gameObject->Get<WoodResourceBehaviour>()); break;
        case Constants::ROCK: ShowRockHit(*gameObject); break;
        case Constants::GROUND: run::Effects().TakeAt<BulletImpactGroundVFX>(Position()); break;
        // Other layers let the axe fly on; the cases above end its flight.
        default: return;
    }
    StartRoutine(EndLife());
}

void ThrowingAxeProjectile::HitEnemy(const Collider& body) const {
    auto* enemy = body.gameObject->GetInParents<EnemyBehaviour>();
    if (!enemy) return;
    // On night index 3 this is 2 * 3 + 10 = 16.
    enemy->TakeDefaultDamage(kDamageStep * run::NightIndex() + kDamage);
    ShowBlood(*enemy, Position());
    Sounds().throwingAxeImpact.Play3D(Position());
}

Routine ThrowingAxeProjectile::EndLife() {
    meshRenderer->SetEnabled(false);
    // Without this the hidden axe could go on hitting things while it lingers.
    collider->SetEnabled(false);
    co_await Seconds(kLingerTime);
    Deactivate();
}

}  // namespace game
