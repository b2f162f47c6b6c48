/*
 * Gives the island tests one-line access to the live run, and shared steps such as reaching the
 * first day, buying tiles and probing paths. The accessors look up the current game on every call
 * and dereference it unchecked, so a run must exist before one is used.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/navigation/NavGraph.h"
#include "support/Harness.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapChunk.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"

/// Short ways to the parts of a running island.
namespace game::island {

inline Game& TheRun() { return *Game::Current(); }
inline MapGenerator& Map() { return *TheRun().mapGenerator; }
inline DayNightManager& Cycle() { return *TheRun().dayNightManager; }
inline PlayerBehaviour& Player() { return *TheRun().playerBehaviour; }
inline GameObject& Camp() { return *Map().SpawnedMapChunks.front()->gameObject; }
inline void StandAt(Vec3 place) { Player().gameObject->SetPosition(place); }

// A failed wait ends only this helper, because ASSERT_TRUE returns from the function it stands in;
// the calling test carries on.
inline void StartDay(Harness& game, int chapter = 0) {
    game.StartRun(chapter);
    ASSERT_TRUE(game.RunUntil([] { return Cycle().DayIndex == 0; }));
}

inline UnlockableChunk& TileAt(Vec3 place) {
    return **std::ranges::min_element(Map().Tiles(), {},
                                      [=](const UnlockableChunk* tile) { return Distance(tile->Position(), place); });
}

inline void Buy(UnlockableChunk& tile) {
    TheRun().Souls->Add(tile.UnlockPrice);
    tile.SetUnlocked(true);
}

inline void BuyEveryTile(Harness& game) {
    for (UnlockableChunk* tile : Map().Tiles()) {
        if (!tile->IsUnlocked) Buy(*tile);
    }
    game.Run(0.5F);
}

/// Whether the enemies' paths go round that place.
inline bool BlocksPaths(Vec3 place) {
    // No nearest point counts as blocked. Otherwise a point more than 0.2 away on the ground means
    // that the place itself is off the graph.
    const auto nearest = Map().navigationPath->NearestPoint(place);
    return !nearest || Distance(Flat(*nearest), Flat(place)) > 0.2F;
}

template <class T>
std::vector<T*> InUse(const GameObjectPool* pool) {
    return pool->gameObject->GetAllInChildren<T>();
}

}  // namespace game::island
