/*
 * Builds the island by random trial. GenerateMap collects the inactive pieces, lays out the cells,
 * puts a start piece at the centre, adds up to six mood pieces and then fills up with filler
 * pieces until none fits. Each placement goes down from a piece to a position to a rotation, and
 * the first pose that the piece accepts is kept. Cells are claimed by the tiles themselves, so
 * later tries see them as taken. The path graph is scanned and OnMapCreated raised only once
 * everything is placed.
 */
#include "world/map/MapGenerator.h"

#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "engine/navigation/NavGraph.h"
#include "world/map/MapChunk.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr int kMoodChunkCount = 6;
constexpr float kCellTolerance = 0.1F;
constexpr float kTutorialYaw = 300;
constexpr int kHexTurn = 60;  // degrees

bool HarvestTutorialDone() {
    return Game::Current()->tutorialManager->IsTutorialCompleted(Constants::StoneHarvestTutorial);
}

// Swapping the pick to the back makes removal cheap but changes the list's order. The list must
// not be empty.
template <class T>
T DrawFrom(std::vector<T>& list) {
    std::swap(Random::Pick(list), list.back());
    const T drawn = list.back();
    list.pop_back();
    return drawn;
}

}  // namespace

void MapGenerator::GenerateMap() {
    moodChunks = moodChunksHolder->GetAllInChildren<MapChunk>(Search::IncludeInactive);
    filerChunks = filerChunksHolder->GetAllInChildren<MapChunk>(Search::IncludeInactive);
    GenerateCircularHexGrid();

    TrySpawnChunkAtPosition(HarvestTutorialDone() ? *Random::Pick(startChunks) : *tutorialChunk, kZero);
    GenerateChunks(kMoodChunkCount, moodChunks, EmptyCells());
    // Each pass takes a fresh list of empty cells, and the first pass that places nothing ends the
    // loop.
    while (GenerateChunks(1, filerChunks, EmptyCells()) > 0) {
    }

    navigationPath->Scan();
    OnMapCreated.Raise();
}

void MapGenerator::GenerateCircularHexGrid() {
    gridSize = Helper::FloorToUnevenNumber(gridSize);
    gridItems.clear();
    for (int column = -(gridSize / 2); column < gridSize / 2 + gridSize % 2; ++column) {
        // Columns shorten away from the middle: a grid size of 5 gives 3, 4, 5, 4 and 3 cells, 19
        // in all.
        const int cells = gridSize - std::abs(column);
        const float x = tileSize * float(column) * HEX_HORIZONTAL_OFFSET_MULTIPLIER;
        // Odd columns sit half a tile further along, which also centres their even number of cells
        // in that example: rows -2 to 1 become -1.5 to 1.5.
        const float shift = tileSize * 0.5F * float(std::abs(column % 2));
        for (int row = -(cells / 2); row < cells - cells / 2; ++row) {
            gridItems.push_back({nullptr, {x, 0, shift + tileSize * float(row)}});
        }
    }
}

void MapGenerator::LocalRescan(Vec3 position, float diameter) const { navigationPath->Rescan(position, diameter); }

// The pointer leads into gridItems, so it is good only until the grid is built again.
GridItem* MapGenerator::FindEmptyCell(Vec3 position) {
    for (GridItem& cell : gridItems) {
        if (!cell.spawnedChunk && Helper::IsVector3WithinDeviation(cell.position, position, kCellTolerance)) {
            return &cell;
        }
    }
    return nullptr;
}

std::vector<Vec3> MapGenerator::EmptyCells() const {
    std::vector<Vec3> positions;
    for (const GridItem& cell : gridItems) {
        if (!cell.spawnedChunk) positions.push_back(cell.position);
    }
    return positions;
}

int MapGenerator::GenerateChunks(int amount, const std::vector<MapChunk*>& chunks,
                                 const std::vector<Vec3>& possibleCoordinates) {
    // Each piece is drawn once: cells only fill up, so one that fits nowhere now never will.
    std::vector<MapChunk*> untried = chunks;
    std::erase_if(untried, [](const MapChunk* chunk) { return chunk->gameObject->ActiveInHierarchy(); });
    const auto isEmpty = [](const GridItem& cell) { return !cell.spawnedChunk; };
    int placed = 0;
    while (placed < amount && !untried.empty() && std::any_of(gridItems.begin(), gridItems.end(), isEmpty)) {
        if (TrySpawnChunkAnywhere(*DrawFrom(untried), possibleCoordinates)) ++placed;
    }
    return placed;
}

// The list is a copy because each try uses up a position. Positions filled since it was made are
// simply refused by CanSpawn.
bool MapGenerator::TrySpawnChunkAnywhere(MapChunk& chunk, std::vector<Vec3> coordinates) {
    while (!coordinates.empty()) {
        if (TrySpawnChunkAtPosition(chunk, DrawFrom(coordinates))) return true;
    }
    return false;
}

bool MapGenerator::TrySpawnChunkAtPosition(MapChunk& chunk, Vec3 position) {
    const int firstYaw = Random::Pick(randomChunkRotations);
    // Until the harvest tutorial is done, its piece tries its fixed yaw first and falls back to
    // the ordinary turns.
    if (&chunk == tutorialChunk && !HarvestTutorialDone() && TrySpawnChunk(chunk, position, Yaw(kTutorialYaw))) {
        return true;
    }
    // Six turns cover every side of a hexagon; a first yaw of 240 goes on to 300, 360 and so on up
    // to 540.
    for (int turn = 0; turn < 360; turn += kHexTurn) {
        if (TrySpawnChunk(chunk, position, Yaw(float(firstYaw + turn)))) return true;
    }
    return false;
}

bool MapGenerator::TrySpawnChunk(MapChunk& chunk, Vec3 position, Quat rotation) {
    // A refused piece stays at the pose last tried, still inactive.
    if (!chunk.CanSpawn(position, rotation)) return false;
    chunk.Spawn();
    chunk.gameObject->SetParent(*spawnedChunksHolder);
    SpawnedMapChunks.push_back(&chunk);
    tiles.insert(tiles.end(), chunk.UnlockableChunks.begin(), chunk.UnlockableChunks.end());
    return true;
}

}  // namespace game
