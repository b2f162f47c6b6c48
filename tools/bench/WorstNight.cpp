/*
 * Sets up a fight at a chosen load and keeps it there while it is measured. The constructor starts
 * a run, buys the skills and tiles, jumps to the last night and plays a warm-up; from then on the
 * caller alternates Sustain with a step of the harness. Sustain compares the living enemies and
 * the ragdolls with their targets and makes up the difference, so it needs no record of kills.
 */
#include "bench/WorstNight.h"

#include <array>
#include <limits>

#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/DynamyteRecharger.h"
#include "engine/core/Scenes.h"
#include "engine/navigation/NavGraph.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"

namespace game::bench {
namespace {
using enum EnemyKind;

constexpr int kStormcaller = 7;
constexpr int kGatling = 2;
constexpr int kRagdolls = 15;
constexpr float kWarmUpSeconds = 8;
constexpr float kOrbit = 12;      // the character's path round the campfire
constexpr float kLookAhead = 25;  // degrees along that path
constexpr float kStuckSpeed = 1;
constexpr float kDetourTurn = 6;    // degrees in a frame
constexpr float kNearestSpawn = 8;  // closer than a night's own, so that the crowd stays in view
constexpr float kFarthestSpawn = 14;
constexpr float kKnockImpulse = 150;
// Used in rotation, so the mix does not depend on chance: of twelve spawns seven are shamblers,
// and the five other kinds come once each.
constexpr std::array kSpawnOrder{shambler, exploder, shambler, healer,   shambler, crawler,
                                 shambler, thrower,  shambler, shambler, smasher,  shambler};

void BuyEverySkill() {
    const Game& run = *Game::Current();
    for (const UpgradeGroup& tree : App::Database->upgradesDB.upgradeGroup) {
        // A negative index marks a tree that belongs to no gun, and those are bought too. Trees of
        // guns that the character does not carry are left out.
        if (tree.gunIndex >= 0 && tree.gunIndex != kGatling) continue;
        for (const BaseUpgrade& skill : tree.upgrades) {
            // The price is credited just before the purchase, so the run's own stock never decides
            // what can be bought.
            for (const ResourcePrice& price : skill.price) run.GetResource(price.resourceType).Add(price.amount);
            run.skillsManager->Purchase(skill);
        }
    }
}

void BuyEveryTile() {
    for (UnlockableChunk* tile : Game::Current()->mapGenerator->Tiles()) {
        if (tile->IsUnlocked || tile->comingSoon) continue;
        Game::Current()->Souls->Add(tile->UnlockPrice);
        tile->SetUnlocked(false);
    }
}

PlayerBehaviour& Player() { return *Game::Current()->playerBehaviour; }
EnemyManager& Horde() { return *Game::Current()->enemyManager; }
}  // namespace

HarnessOptions WorstNight::Options() { return {.profile = Profile::Maxed, .character = kStormcaller, .gun = kGatling}; }

WorstNight::WorstNight(Harness& runningHarness, float share)
    : harness(runningHarness),
      enemyCount(RoundToInt(Constants::MAX_ENEMIES * share)),
      ragdollCount(RoundToInt(kRagdolls * share)) {
    harness.RunToPreRun();
    harness.StartRun(App::gameSaveData.unlockedDifficultyIndex);  // the last chapter
    BuyEverySkill();
    BuyEveryTile();
    DayNightManager& cycle = *Game::Current()->dayNightManager;
    // The index is below 0 until the first day begins, so the jump to the last night waits for
    // that. With ten nights the index is set to 9.
    harness.RunUntil([&] { return cycle.DayIndex >= 0; });
    cycle.DayIndex = int(Game::Current()->difficultyManager->GetNightsDatabaseByDifficultyIndex().size()) - 1;
    harness.StartNight();
    // With a wave that never comes, the night never ends.
    Horde().enemyWaves = {{shambler, Constants::MAX_ENEMIES}};
    Horde().timeTillNextEnemy = std::numeric_limits<float>::infinity();

    harness.ConnectGamepad();
    // The gun has a rate and the dynamite a waiting time, hence one is multiplied and the other
    // divided: a share of 0.5 halves the shots and doubles the wait. The share must be above 0.
    Player().gunBehaviour->fireRate *= share;
    FindInScene<DynamyteRecharger>()->RechargeTimeTarget /= share;
    for (int frames = RoundToInt(kWarmUpSeconds / Harness::kFrame); frames > 0; --frames) {
        Sustain();
        harness.Step();
    }
}

void WorstNight::Sustain() {
    // The character is really hit, but neither dies of it nor slows the world down.
    if (Player().CurrentHealth < Player().MaxHealth) Player().Heal();
    Game::Current()->GameplayTimeScale = 1;
    Time::SetScale(1);

    Steer();
    while (Enemies() < enemyCount) Reinforce();
    // At most one per call, so the ragdolls build up over several frames instead of all falling in
    // one.
    if (Ragdolls() < ragdollCount) KnockOneDown();
}

int WorstNight::Enemies() const { return int(Horde().aliveEnemies.size()); }

int WorstNight::Ragdolls() const {
    int count = 0;
    // Goes through the pool and not aliveEnemies, so that active bodies which have left that list
    // count as well.
    for (const GameObject* member : Horde().enemyPool->gameObject->Children()) {
        if (!member->ActiveSelf()) continue;
        count += int(member->Get<EnemyBehaviour>()->ragdollBehaviour->CurrentState == RagdollState::Ragdoll);
    }
    return count;
}

void WorstNight::Steer() {
    const Vec3 position = Flat(Player().Position());
    // The exchange stores the new position and returns the old one, so this is the distance
    // covered since the last call. Sustain must therefore run once per frame.
    const bool stuck = Distance(position, std::exchange(lastPosition, position)) < kStuckSpeed * Harness::kFrame;
    // Ten stuck frames turn the heading by 60 degrees; free frames take back 1.5 each, so it needs
    // forty to straighten out. The slow return keeps the character from running straight back into
    // the obstacle.
    detour = stuck ? std::fmod(detour + kDetourTurn, 360.F) : std::max(detour - kDetourTurn / 4, 0.F);
    // The goal moves on with the character: at a bearing of 10 degrees it lies at 35 on the
    // circle, so it is never reached.
    const Vec3 goal = Yaw(YawOf(position) + kLookAhead) * kForward * kOrbit;
    const Vec3 heading = Yaw(detour) * Direction(position, goal);
    harness.MoveStick(Control::PadLeftStick, {heading.x, heading.z});
}

void WorstNight::Reinforce() {
    const Quat bearing = Yaw(random.Range(0.F, 360.F));
    const Vec3 wanted = Player().Position() + bearing * kForward * random.Range(kNearestSpawn, kFarthestSpawn);
    // Where no walkable point is found nobody is added and the rotation does not advance; the loop
    // in Sustain then tries another random place.
    if (const auto place = Game::Current()->mapGenerator->navigationPath->NearestPoint(wanted)) {
        Horde().SpawnEnemyAt(kSpawnOrder[spawned++ % kSpawnOrder.size()], *place);
    }
}

// Kills and blasts come in bursts; this fills the lulls between them.
void WorstNight::KnockOneDown() {
    for (EnemyBehaviour* enemy : Horde().aliveEnemies) {
        if (!enemy->canBeKnockedOnDeath || !enemy->ragdollBehaviour->Standing()) continue;
        // The upward part lifts the body while the rest throws it away from the character.
        // Returning here ends the search after one enemy.
        return enemy->SetToRagdoll((Direction(Player().Position(), enemy->Position()) + kUp) * kKnockImpulse);
    }
}

}  // namespace game::bench
