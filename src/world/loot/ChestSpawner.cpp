/*
 * Decides at each tile unlock whether the tile gets a chest, a scrap pile or nothing. Until the
 * chest tutorial is completed, a tile with spawn points gets a chest for certain. After that a
 * chest is rolled first and scrap only if that fails, with chances from OddsFor. The counters
 * raised here feed the next roll, so a find lowers the odds of its own kind and tiles without one
 * raise them again.
 */
#include "world/loot/ChestSpawner.h"

#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "world/loot/Chest.h"
#include "world/loot/TotemObject.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

/// `overdue` is how many tiles more than its share each find has taken so far.
struct Odds {
    float overdue;
    float chest;
    float scrap;
};
// Rows must stay in falling order of overdue, because OddsFor takes the first one whose threshold
// is reached.
constexpr Odds kOdds[] = {{2, 100, 100}, {1.75F, 60, 80}, {1.5F, 50, 60}, {1.25F, 40, 45},
                          {1, 30, 30},   {0.5F, 20, 20},  {0, 10, 10}};
constexpr Odds kAheadOfShare{0, 2, 2};
constexpr float kTotemChance = 25;

// The planned share of chests is 90 / 18 = 5 tiles each. With 12 tiles and 2 chests so far, 12 / 2
// - 5 = 1 picks the row with a 30 percent chest chance. A negative result falls through to
// kAheadOfShare.
const Odds& OddsFor(int tiles, int placed, int planned) {
    // Nothing placed yet gives the top odds and also keeps the division below from dividing by
    // zero.
    if (placed == 0) return kOdds[0];
    const float overdue = float(tiles) / float(placed) - float(ChestSpawner::numberOfChunks) / float(planned);
    for (const Odds& odds : kOdds) {
        if (overdue >= odds.overdue) return odds;
    }
    return kAheadOfShare;
}

template <class T>
T& Place(const GameObject& spawnPoint) {
    T& placed = Game::Current()->chestPool->Take<T>();
    placed.gameObject->SetPose(spawnPoint.Position(), spawnPoint.Rotation());
    return placed;
}

// Each roll happens only if those before it failed, so the kinds are not equally likely: 25,
// 18.75, about 14.1 and about 10.5 percent, which leaves about 31.6 percent for none.
TotemObject* PlaceRandomTotem(const GameObject& spawnPoint) {
    if (Helper::RollChance(kTotemChance)) return &Place<DamageTotem>(spawnPoint);
    if (Helper::RollChance(kTotemChance)) return &Place<FireTotem>(spawnPoint);
    if (Helper::RollChance(kTotemChance)) return &Place<FrostTotem>(spawnPoint);
    if (Helper::RollChance(kTotemChance)) return &Place<MysticTotem>(spawnPoint);
    return nullptr;
}

}  // namespace

void ChestSpawner::OnEnable() {
    Scene::Ready(this, [this] { Subscribe(); });
}

void ChestSpawner::OnDisable() {
    if (Game::Current() && !SceneUnloading()) Unsubscribe();
}

void ChestSpawner::Subscribe() {
    // Subscribe is also the handler of OnMapCreated and so can run repeatedly. Without this step a
    // tile could be subscribed twice and its unlock counted twice.
    Unsubscribe();
    MapGenerator& map = *Game::Current()->mapGenerator;
    map.OnMapCreated.Subscribe(this, &ChestSpawner::Subscribe);
    for (UnlockableChunk* tile : map.Tiles()) tile->OnUnlocked.Subscribe(this, &ChestSpawner::OnChunkUnlocked);
}

void ChestSpawner::Unsubscribe() const {
    MapGenerator& map = *Game::Current()->mapGenerator;
    map.OnMapCreated.Unsubscribe(this);
    for (UnlockableChunk* tile : map.Tiles()) tile->OnUnlocked.Unsubscribe(this);
}

void ChestSpawner::OnChunkUnlocked(UnlockableChunk& chunk) {
    // Counted before the check for spawn points, so tiles that cannot hold a find still make the
    // next one more overdue.
    ++chunksUnlocked;
    if (chunk.chestSpawnPoints.empty()) return;
    if (!Game::Current()->tutorialManager->IsTutorialCompleted(Constants::ChestTutorial)) {
        SpawnChest(*chunk.chestSpawnPoints.front());
    } else if (Helper::RollChance(ChestChance())) {
        SpawnChest(*Random::Pick(chunk.chestSpawnPoints));
    } else if (Helper::RollChance(ScrapChance())) {
        SpawnScrap(*Random::Pick(chunk.chestSpawnPoints));
    }
}

float ChestSpawner::ChestChance() const { return OddsFor(chunksUnlocked, spawnedChests, totalChestsToSpawn).chest; }

float ChestSpawner::ScrapChance() const {
    return OddsFor(chunksUnlocked, scrapResourceSpawned, totalScrapResourceToSpawn).scrap;
}

void ChestSpawner::SpawnChest(const GameObject& spawnPoint) {
    Place<Chest>(spawnPoint);
    ++spawnedChests;
    // Comes after the placing, so that the rescan runs with the chest in position. Chest does the
    // same when it breaks.
    Game::Current()->mapGenerator->LocalRescan(spawnPoint.Position(), MapGenerator::kRescanDiameter);
}

void ChestSpawner::SpawnScrap(const GameObject& spawnPoint) {
    auto& pile = Place<ScrapResourceBehaviour>(spawnPoint);
    ++scrapResourceSpawned;
    pile.Init();
}

void ChestSpawner::SpawnTotem(const GameObject& spawnPoint) {
    TotemObject* totem = PlaceRandomTotem(spawnPoint);
    if (!totem) return;
    totem->Setup();
    totemSpawned = true;
}

}  // namespace game
