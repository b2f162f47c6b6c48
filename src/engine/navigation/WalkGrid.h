#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A footprint as it lies on the map, in x and z.
struct Outline {
    enum class Kind : uint8_t { Ground, Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center{0, 0};
    Vec2 right{1, 0};  // a hexagon has two of its sides across this
    Vec2 extents{0, 0};
};

/// The flat map as small cells, each open or not to the middle of a walker, and grouped into square tiles.
class WalkGrid {
public:
    static constexpr float kCell = 0.2F;
    static constexpr int kTileCells = 32;
    static constexpr float kTileSize = kCell * kTileCells;
    static constexpr float kClearance = 0.4F;

    /// All closed, and large enough for the ground among the outlines.
    explicit WalkGrid(std::span<const Outline> outlines);

    /// Works out anew the cells that a change between the two corners can reach. Returns the tiles that differ.
    std::vector<glm::ivec2> Paint(std::span<const Outline> outlines, Vec2 low, Vec2 high);
    /// The cells of one row of a tile; 1 is open.
    const uint8_t* Row(glm::ivec2 tile, int row) const {
        return &open[Index(tile.x * kTileCells, tile.y * kTileCells + row)];
    }

    Vec2 origin{0, 0};
    glm::ivec2 tiles{1, 1};

private:
    size_t Index(int x, int z) const { return size_t(z) * tiles.x * kTileCells + x; }

    std::vector<uint8_t> open;
};

}  // namespace engine
