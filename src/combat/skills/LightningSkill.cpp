#include "combat/skills/LightningSkill.h"

#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/DamageAreaProjector.h"
#include "combat/skills/SkillRules.h"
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

bool IsOpenGround(Vec3 point) {
    const std::optional<RayHit> hit = Physics::Raycast({point + kUp * 10.F, -kUp}, 11);
    return hit && hit->collider->Layer() == Constants::GROUND;
}

}  // namespace

void LightningStrikeCharacterSpecialSkill::OnCreate() {
    SpecialSkillBase::OnCreate();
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
    const Vec3 origin = skills::Player().Position();
    Extensions::Shuffle(spawnPoints);
    SmallList<Vec3, kBolts> places;
    for (const Vec3& offset : spawnPoints) {
        if (places.size() < kBolts && IsOpenGround(origin + offset)) places.push_back(origin + offset);
    }
    for (const Vec3& place : places) {
        const Vec3 scatter{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
        Game::Current()->bulletPool->TakeAt<LigtningProjectile>(place + scatter);
        co_await Seconds(kBoltInterval);
    }
}

void LigtningProjectile::OnEnable() {
    damageAreaProjector = &Game::Current()->vfxPool->Take<DamageAreaProjector>();
    damageAreaProjector->Setup(gameObject, range, kMarkerSpeed, kWarningTime, 0, true);
    Sounds().throwSmallObject.Play3D(Position());
    StartRoutine(Gather());
}

Routine LigtningProjectile::Gather() {
    co_await Seconds(kWarningTime);
    if (damageAreaProjector) damageAreaProjector->Release(*gameObject);
    damageAreaProjector = nullptr;

    skills::SpreadBlast({.centre = Position(), .radius = range, .falloff = 10, .lift = 1.2F}, skills::NightIndex() + kDamage,
                        [](EnemyBehaviour& enemy, Vec3 force, int damage) { enemy.TakeBlastDamage(damage, force, DamageType::Default); });
    Game::Current()->vfxPool->TakeAt<LightningExplosionVFX>(Position() + kUp * 0.1F);
    Sounds().lightningExplosion.Play3D(Position());
    Deactivate();
}

}  // namespace game
