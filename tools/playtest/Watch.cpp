#include "playtest/Watch.h"

#include <bit>

#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/PathAgent.h"
#include "support/Harness.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/resources/Resource.h"

namespace game::playtest {
namespace {
constexpr uint64_t kFramesPerFullCheck = 120;
constexpr float kJamReach = 0.5F;          // moving less than this far counts as staying
constexpr double kWayCheckSeconds = 0.25;  // a path search is dear, and a short stay needs none
constexpr size_t kRoomForStays = 256;
}  // namespace

Watch::Watch() {
    stays.reserve(kRoomForStays);
    lastStays.reserve(kRoomForStays);
}

void Watch::Count(const char* what, int value) {
    Mix(uint32_t(value));
    if (value < 0) faults.insert(fmt::format("{} is below 0", what));
}

// Local positions only: asking for a world position would do work that the game itself might not.
void Watch::Place(const GameObject& object, bool withChildren) {
    const Vec3 position = object.LocalPosition();
    if (!std::isfinite(position.x + position.y + position.z + object.LocalRotation().w)) {
        faults.insert(fmt::format("the position of {} is not finite", object.name));
    }
    if (!withChildren) {
        for (int axis = 0; axis < 3; ++axis) Mix(std::bit_cast<uint32_t>(position[axis]));
        return;
    }
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) Place(*child, true);
    }
}

void Watch::Observe() {
    if (Time::FrameCount() % kFramesPerFullCheck == 0) Place(Harness::Root(), true);
    const Game* run = Game::Current();
    if (!run) return;
    if (run->InGameplay && App::Paused() != run->UIManager->IsPauseHeld()) {
        faults.insert(App::Paused() ? "the run is paused with no screen to resume it"
                                    : "the run goes on behind a screen");
    }
    Count("the saved coins", App::gameSaveData.collectedCoins);
    for (const auto* counter : {&run->Wood, &run->Stone, &run->Gold, &run->Souls, &run->Coins, &run->Scrap}) {
        Count("a resource counter", (*counter)->Amount);
    }
    Count("the character's health", run->playerBehaviour->CurrentHealth);
    Place(*run->playerBehaviour->gameObject, false);
    for (const EnemyBehaviour* enemy : run->enemyManager->aliveEnemies) {
        Count("an enemy's health", enemy->CurrentHealth);
        Place(*enemy->gameObject, false);
    }
    TimeJams(*run);
    const DayNightManager& cycle = *run->dayNightManager;
    const bool dawn = cycle.IsDay && cycle.DayNightTransitionInProgress;
    if (run->playerBehaviour->Alive()) nights = std::max(nights, cycle.DayIndex + int(dawn));
}

// The living list keeps its order, and the newly spawned come at its end, so last frame's stays are found in step.
void Watch::TimeJams(const Game& run) {
    std::swap(stays, lastStays);
    stays.clear();
    auto earlier = lastStays.begin();
    for (const EnemyBehaviour* enemy : run.enemyManager->aliveEnemies) {
        const auto same = [enemy](const Stay& stay) { return stay.enemy == enemy && stay.life == enemy->Life(); };
        earlier = std::find_if(earlier, lastStays.end(), same);
        if (earlier == lastStays.end()) {
            stays.push_back({enemy, enemy->Life(), Flat(enemy->Position()), Time::Now(), Time::Now()});
        } else {
            stays.push_back(*earlier++);
        }
        Follow(stays.back(), run);
    }
}

// Only an enemy that stands free to walk counts: not one that is down, held by its own attack or fuse, already at the
// character, or without a way to it.
void Watch::Follow(Stay& stay, const Game& run) {
    const EnemyBehaviour& enemy = *stay.enemy;
    const Vec3 position = Flat(enemy.Position());
    const double now = Time::Now();
    const bool free = enemy.Alive() && enemy.ragdollBehaviour->Standing() && !enemy.isAttacking &&
                      enemy.enemyMovement->aiPath->canMove && !enemy.PlayerInAttackRange();
    if (!free || Distance(position, stay.from) >= kJamReach) {
        stay = {stay.enemy, stay.life, position, now, now};
        return;
    }
    if (now - stay.seenWay >= kWayCheckSeconds) {
        if (!run.mapGenerator->navigationPath->CanWalk(position, run.playerBehaviour->Position())) {
            stay = {stay.enemy, stay.life, position, now, now};
            return;
        }
        stay.seenWay = now;
    }
    longestJam = std::max(longestJam, stay.seenWay - stay.since);
}

}  // namespace game::playtest
