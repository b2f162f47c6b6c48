/*
 * Drops a volley of delayed bolts around the player whenever the recharge fills. Strike shuffles a
 * fixed grid of offsets, keeps the first ones over open ground and places a projectile on each in
 * turn. Each projectile then runs alone: it shows a marker for the warning time, releases it,
 * spreads the blast and deactivates.
 */
#include "combat/skills/LightningSkill.h"

#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "combat/Blast.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/skills/DamageAreaProjector.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float kHeight = 4;
constexpr int kGridReach = 6;
constexpr int kGridStep = 3;
constexpr size_t kBolts = 5;
constexpr float kScatter = 0.4F;
constexpr float kBoltInterval = 0.05F;
constexpr float kWarningTime = 2;
constexpr float kMarkerSpeed = 10;
constexpr int kDamage = 21;

// 200 at the centre and still about 174 at the default range of 1.6.
float Push(float distance) { return 200 - 10 * distance * distance; }

bool IsOpenGround(Vec3 point) {
    // The ray starts 10 above the point and ends 1 below it. The first thing it meets must be
    // ground, so a spot under some other collider is refused.
    const std::optional<RayHit> hit = Physics::Raycast({point + kUp * 10.F, -kUp}, 11);
    return hit && hit->collider->Layer() == Constants::GROUND;
}

}  // namespace

void LightningStrikeCharacterSpecialSkill::OnCreate() {
    // The base call subscribes to dusk and dawn; without it the skill would not wake.
    SpecialSkillBase::OnCreate();
    // Steps of 3 from -6 to 6 give 5 by 5 = 25 offsets, the player's own spot among them.
    for (int x = -kGridReach; x <= kGridReach; x += kGridStep) {
        for (int z = -kGridReach; z <= kGridReach; z += kGridStep) spawnPoints.emplace_back(x, 0, z);
    }
}

void LightningStrikeCharacterSpecialSkill::OnFrame() {
    HoverOverPlayer(kHeight);
    if (TurnHasCome()) StartRoutine(Strike());
}

Routine LightningStrikeCharacterSpecialSkill::Strike() {
    RechargeTimer = 0;
    // Read once, so the whole volley stays around where the player stood when it began.
    const Vec3 origin = run::Player().Position();
    Extensions::Shuffle(spawnPoints);
    SmallList<Vec3, kBolts> places;
    for (const Vec3& offset : spawnPoints) {
        // With little open ground there are fewer bolts, or none, and the recharge is spent all
        // the same.
        if (places.size() < kBolts && IsOpenGround(origin + offset)) places.push_back(origin + offset);
    }
    for (const Vec3& place : places) {
        const Vec3 scatter{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
        run::Bullets().TakeAt<LigtningProjectile>(place + scatter);
        co_await Seconds(kBoltInterval);
    }
}

void LigtningProjectile::OnEnable() {
    damageAreaProjector = &run::Effects().Take<DamageAreaProjector>();
    damageAreaProjector->Setup(gameObject, range, kMarkerSpeed, kWarningTime, 0, true);
    Sounds().throwSmallObject.Play3D(Position());
    StartRoutine(Gather());
}

Routine LigtningProjectile::Gather() {
    co_await Seconds(kWarningTime);
    if (damageAreaProjector) damageAreaProjector->Release(*gameObject);
    damageAreaProjector = nullptr;

    Blast{.centre = Position(), .radius = range, .push = Push, .lift = 1.2F}.Spread(run::NightIndex() + kDamage);
    run::Effects().TakeAt<LightningExplosionVFX>(Position() + kUp * 0.1F);
    Sounds().lightningExplosion.Play3D(Position());
    Deactivate();
}

}  // namespace game
