#pragma once

#include <vector>

#include "app/Prelude.h"

namespace engine {
class NavGraph;
}  // namespace engine

namespace game {

class MapChunk;
class UnlockableChunk;

/// One cell of the hexagonal grid.
struct GridItem {
    UnlockableChunk* spawnedChunk = nullptr;
    Vec3 position = kZero;
};

/// Builds the run's island by moving authored pieces onto the cells of a hexagon-shaped grid.
class MapGenerator : public Component {
public:
    /// The spacing of columns, in tile sizes.
    static constexpr float HEX_HORIZONTAL_OFFSET_MULTIPLIER = 0.866F;
    /// What a node or a chest rescans round itself.
    static constexpr float kRescanDiameter = 8;

    void GenerateMap();
    void GenerateCircularHexGrid();
    /// Brings the path graph up to date, at once, inside the box of that side round the position.
    void LocalRescan(Vec3 position, float diameter) const;
    /// The cell without a tile at that position, or null.
    GridItem* FindEmptyCell(Vec3 position);
    /// Every tile of every placed piece, in placement order.
    const std::vector<UnlockableChunk*>& Tiles() const { return tiles; }

    /// Cells across; an even number loses one.
    int gridSize = 1;
    /// Distance between neighbouring cell centres.
    float tileSize = 1;
    NavGraph* navigationPath = nullptr;
    MapChunk* tutorialChunk = nullptr;
    std::vector<MapChunk*> startChunks;
    GameObject* moodChunksHolder = nullptr;
    GameObject* filerChunksHolder = nullptr;
    GameObject* spawnedChunksHolder = nullptr;
    std::vector<int> randomChunkRotations = {0, 60, 120, 180, 240, 300};

    /// The start piece comes first.
    std::vector<MapChunk*> SpawnedMapChunks;
    std::vector<GridItem> gridItems;
    Event<> OnMapCreated;

private:
    std::vector<Vec3> EmptyCells() const;
    int GenerateChunks(int amount, const std::vector<MapChunk*>& chunks, const std::vector<Vec3>& possibleCoordinates);
    bool TrySpawnChunkAnywhere(MapChunk& chunk, std::vector<Vec3> coordinates);
    bool TrySpawnChunkAtPosition(MapChunk& chunk, Vec3 position);
    bool TrySpawnChunk(MapChunk& chunk, Vec3 position, Quat rotation);

    std::vector<MapChunk*> moodChunks;
    std::vector<MapChunk*> filerChunks;
    std::vector<UnlockableChunk*> tiles;
};

}  // namespace game
