/*
 * Paints outlines into a grid of cells, 1 for walkable and 0 for closed, where y of a Vec2 is the
 * world's z. Paint draws on a Sheet a margin larger than the area: it fills the ground, erodes its
 * edge, cuts out the obstacles and copies the inner part into the grid. That order matters, as
 * ground filled after a cut would open it again, and erosion after it would widen the obstacle
 * once more. The tiles that differ are returned, so that only they need building.
 */
#include "engine/navigation/WalkGrid.h"

#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr float kCell = WalkGrid::kCell;
constexpr int kMargin = 2;                                        // the clearance, in cells
constexpr float kObstacleGap = WalkGrid::kClearance + kCell / 2;  // the mesh's simplified edges cut corners
// Half the root of 3: how far a hexagon's sides are from its middle when its corners are 1 away.
constexpr float kHexInradius = 0.8660254F;
constexpr float kSeam = 0.05F;  // ground is this much wider, so that neighbours always join

Vec2 Across(Vec2 v) { return {-v.y, v.x}; }

/// A rectangle of cells to draw outlines on.
struct Sheet {
    Vec2 origin;
    glm::ivec2 size;
    // Sized from the member above, so size has to be declared first.
    std::vector<uint8_t> cells = std::vector<uint8_t>(size_t(size.x) * size.y);

    uint8_t* At(int x, int z) { return &cells[size_t(z) * size.x + x]; }
    Vec2 Middle(int x, int z) const { return origin + Vec2{float(x) + 0.5F, float(z) + 0.5F} * kCell; }
    /// The first cell whose middle is past the point, or the end.
    glm::ivec2 CellAfter(Vec2 point) const {
        // Cell n has its middle at n + 0.5. A point 2.7 cells in gives ceil(2.2) = 3, as the
        // middle of cell 2 is already behind it. The clamp leaves an empty range for an outline
        // beside the sheet.
        return glm::clamp(glm::ceil((point - origin) / kCell - 0.5F), Vec2{0, 0}, Vec2{size});
    }

    void FillHexagon(const Outline& hexagon) {
        const float radius = hexagon.extents.x + kSeam;
        const Vec2 slant = Across(hexagon.right) * kHexInradius;
        const glm::ivec2 first = CellAfter(hexagon.center - radius);
        const glm::ivec2 end = CellAfter(hexagon.center + radius);
        for (int z = first.y; z < end.y && first.x < end.x; ++z) {
            const float depth = Middle(0, z).y - hexagon.center.y;
            float left = -radius;
            float right = radius;
            // The hexagon is the overlap of three strips, each between two opposite sides, and
            // every strip narrows the row. With radius 1, unturned, at depth 0.75, the first
            // allows -0.866 to 0.866, and the slanted two cut that to -0.433 to 0.433.
            for (const Vec2& side : {hexagon.right, slant + hexagon.right / 2.F, slant - hexagon.right / 2.F}) {
                // A strip that runs along the row would divide by 0. The tiny rate makes it either
                // far wider than the row or far away from it, which leaves the row whole or empty.
                const float rate = std::abs(side.x) < 1e-4F ? 1e-4F : side.x;
                const float middle = -depth * side.y / rate;
                const float half = radius * kHexInradius / std::abs(rate);
                left = std::max(left, middle - half);
                right = std::min(right, middle + half);
            }
            const int from = CellAfter(hexagon.center + left).x;
            const int to = CellAfter(hexagon.center + right).x;
            // Past a corner the strips do not overlap and left ends up beyond right.
            if (from < to) std::fill_n(At(from, z), to - from, 1);
        }
    }

    /// Closes the cells near the edge of the ground. The sheet's own margin comes out closed.
    void Erode() {
        // Written to a second buffer, since closing cells in place would spread to those tested
        // later. A cell is open if the four cells kMargin away are: ground that begins at column 5
        // is open from column 7.
        std::vector<uint8_t> eroded(cells.size());
        const ptrdiff_t row = size.x;
        for (int z = kMargin; z < size.y - kMargin; ++z) {
            const uint8_t* cell = At(kMargin, z);
            uint8_t* result = &eroded[z * row + kMargin];
            for (int x = 0, count = size.x - 2 * kMargin; x < count; ++x) {
                result[x] = cell[x - kMargin] & cell[x + kMargin] & cell[x - kMargin * row] & cell[x + kMargin * row];
            }
        }
        cells.swap(eroded);
    }

    void CutOut(const Outline& obstacle) {
        const bool round = obstacle.kind == Outline::Kind::Circle;
        // A circle is a point with a wide gap, a box a core with the plain gap, so one distance
        // test serves both and a box gets round corners. With a core of 1 by 1, a middle at 1.3,
        // 1.4 is 0.3, 0.4 outside, thus 0.5 away, and is closed if the gap is larger.
        const Vec2 core = round ? Vec2{0, 0} : obstacle.extents;
        const float gap = kObstacleGap + (round ? obstacle.extents.x : 0);
        // The core's diagonal bounds the box however it is turned.
        const glm::ivec2 first = CellAfter(obstacle.center - Length(core) - gap);
        const glm::ivec2 end = CellAfter(obstacle.center + Length(core) + gap);
        for (int z = first.y; z < end.y; ++z) {
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 offset = Middle(x, z) - obstacle.center;
                const Vec2 local{glm::dot(offset, obstacle.right), glm::dot(offset, Across(obstacle.right))};
                const Vec2 outside = glm::max(glm::abs(local) - core, 0.F);
                if (glm::dot(outside, outside) < gap * gap) *At(x, z) = 0;
            }
        }
    }
};

}  // namespace

WalkGrid::WalkGrid(std::span<const Outline> outlines) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Outline& outline : outlines) {
        if (outline.kind != Outline::Kind::Ground) continue;
        low = glm::min(low, outline.center - outline.extents);
        high = glm::max(high, outline.center + outline.extents);
    }
    // Without ground, low stays above high and the grid has no tiles. The bounds are set only here
    // and Paint clamps to them, so ground beyond them needs a new grid.
    if (low.x < high.x) {
        origin = low;
        tiles = glm::ceil((high - low) / kTileSize);
    }
    open.resize(Index(0, tiles.y * kTileCells));
}

std::vector<glm::ivec2> WalkGrid::Paint(std::span<const Outline> outlines, Vec2 low, Vec2 high) {
    const Vec2 limit = tiles * kTileCells;
    // Widened by the gap, because an obstacle closes cells outside its own outline. The end is
    // never before the first, so an area off the grid comes out empty.
    const glm::ivec2 first = glm::clamp(glm::floor((low - kObstacleGap - origin) / kCell), Vec2{0, 0}, limit);
    const glm::ivec2 end = glm::clamp(glm::ceil((high + kObstacleGap - origin) / kCell), Vec2{first}, limit);

    // The margin gives Erode real ground to look at beyond the area; cell kMargin, kMargin of the
    // sheet is the grid's cell first.
    Sheet sheet{origin + Vec2{first - kMargin} * kCell, end - first + 2 * kMargin};
    for (const Outline& outline : outlines) {
        if (outline.kind == Outline::Kind::Ground) sheet.FillHexagon(outline);
    }
    sheet.Erode();
    for (const Outline& outline : outlines) {
        if (outline.kind != Outline::Kind::Ground) sheet.CutOut(outline);
    }

    std::vector<glm::ivec2> changed;
    for (int tileZ = first.y / kTileCells; tileZ * kTileCells < end.y; ++tileZ) {
        for (int tileX = first.x / kTileCells; tileX * kTileCells < end.x; ++tileX) {
            const glm::ivec2 tile{tileX, tileZ};
            // Only the part of the tile inside the area was drawn; its other cells keep their
            // values.
            const glm::ivec2 from = glm::max(first, tile * kTileCells);
            const glm::ivec2 to = glm::min(end, (tile + 1) * kTileCells);
            bool differs = false;
            for (int z = from.y; z < to.y; ++z) {
                const uint8_t* fresh = sheet.At(from.x - first.x + kMargin, z - first.y + kMargin);
                // Compared before the copy makes both alike. One differing row is enough to report
                // the tile.
                differs |= std::memcmp(fresh, &open[Index(from.x, z)], to.x - from.x) != 0;
                std::memcpy(&open[Index(from.x, z)], fresh, to.x - from.x);
            }
            if (differs) changed.push_back(tile);
        }
    }
    return changed;
}

}  // namespace engine
