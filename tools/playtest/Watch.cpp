#include "playtest/Watch.h"

#include <bit>

#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "support/Harness.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/Resource.h"

namespace game::playtest {
namespace {
constexpr uint64_t kFramesPerFullCheck = 120;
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
    const DayNightManager& cycle = *run->dayNightManager;
    const bool dawn = cycle.IsDay && cycle.DayNightTransitionInProgress;
    if (run->playerBehaviour->Alive()) nights = std::max(nights, cycle.DayIndex + int(dawn));
}

}  // namespace game::playtest
