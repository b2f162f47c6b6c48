/*
 * Turns the cells of the grid into Detour polygons and answers nearest-point and path queries on
 * them. Update lets the grid repaint an area, and BuildTile then replaces just the tiles in which
 * a cell differs. A tile goes through Layer, then Detour's regions, contours and polygons, and
 * into the mesh. The constructor takes the same way for the whole grid, once mesh and query are
 * set up.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <memory_resource>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSide = WalkGrid::kTileCells;
constexpr int kPolygonsPerTile = 512;
constexpr int kSearchNodes = 4096;
constexpr float kEdgeError = 1.3F;  // cells that a simplified edge may stray
constexpr float kWalkerHeight = 1.8F;

/// One tile's working memory, freed all at once.
class Scratch : public dtTileCacheAlloc {
public:
    void* alloc(const size_t size) override { return arena.allocate(std::max<size_t>(size, 1)); }
    // Nothing is given back singly; the arena goes with the Scratch at the end of BuildTile, so
    // what the builder hands out must not be kept beyond that.
    void free(void* /*memory*/) override {}

private:
    std::pmr::monotonic_buffer_resource arena{size_t{64} * 1024};
};

/// A tile's cells in the form that Detour builds polygons from.
struct Layer {
    using Cells = std::array<uint8_t, size_t{kSide} * kSide>;

    Layer(const WalkGrid& grid, glm::ivec2 tile) {
        header.width = header.height = kSide;
        for (int z = 0; z < kSide; ++z) {
            const uint8_t* row = grid.Row(tile, z);
            for (int x = 0; x < kSide; ++x) {
                // A closed cell keeps area 0, which Detour takes as not walkable, and has no
                // links.
                if (!row[x]) continue;
                // A bit each for west, north, east and south: joined inside the tile, or a portal out of it.
                const int joined = (x > 0 && row[x - 1]) | (z < kSide - 1 && grid.Row(tile, z + 1)[x]) << 1 |
                                   (x < kSide - 1 && row[x + 1]) << 2 | (z > 0 && grid.Row(tile, z - 1)[x]) << 3;
                const int portals = (x == 0) | (z == kSide - 1) << 1 | (x == kSide - 1) << 2 | (z == 0) << 3;
                areas[z * kSide + x] = DT_TILECACHE_WALKABLE_AREA;
                // Portals take the upper four bits, joined neighbours the lower. The cell at 0, 0
                // with open cells north and east has joined 2 + 4 = 6 and portals 1 + 8 = 9, so
                // its link is 0x96.
                links[z * kSide + x] = uint8_t(portals << 4 | joined);
            }
        }
    }

    dtTileCacheLayerHeader header{};
    Cells heights{}, areas{}, links{}, regions{};
    // Points into the members above, so a Layer must not be copied or moved while the view is in
    // use.
    dtTileCacheLayer view{&header, 0, heights.data(), areas.data(), links.data(), regions.data()};
};

}  // namespace

NavMesh::NavMesh(std::span<const Outline> outlines) : grid(outlines) {
    const dtNavMeshParams layout{{grid.origin.x, 0, grid.origin.y},
                                 WalkGrid::kTileSize,
                                 WalkGrid::kTileSize,
                                 grid.tiles.x * grid.tiles.y,
                                 kPolygonsPerTile};
    // The query keeps a pointer to the mesh, so this object has to stay where it was built.
    if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, kSearchNodes))) {
        Log::Error("The map is too large for a path graph");
        return;
    }
    // The grid starts out closed, so only tiles with an open cell differ and are built here.
    Update(outlines, grid.origin, grid.origin + Vec2{grid.tiles} * WalkGrid::kTileSize);
}

bool NavMesh::Update(std::span<const Outline> outlines, Vec2 low, Vec2 high) {
    const std::vector<glm::ivec2> changed = grid.Paint(outlines, low, high);
    for (const glm::ivec2& tile : changed) BuildTile(tile);
    return !changed.empty();
}

void NavMesh::BuildTile(glm::ivec2 tile) {
    // The old tile has to go first, since addTile refuses a place that is taken. A tile that has
    // no walkable cell left simply stays removed. References to the old polygons become invalid.
    mesh.removeTile(mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);

    Scratch scratch;
    Layer layer(grid, tile);
    dtTileCacheContourSet contours{};
    dtTileCachePolyMesh polygons{};
    if (dtStatusFailed(dtBuildTileCacheRegions(&scratch, layer.view, 1)) ||
        dtStatusFailed(dtBuildTileCacheContours(&scratch, layer.view, 1, kEdgeError, contours)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&scratch, contours, polygons))) {
        return Log::Error("Path graph tile {}, {} could not be built", tile.x, tile.y);
    }
    if (polygons.npolys == 0) return;
    // The default filter passes over polygons without flags, so with 0 here no query would find
    // them.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    const Vec2 corner = grid.origin + Vec2{tile} * WalkGrid::kTileSize;
    // The vertices are counted in cells from the tile's corner; cs and ch scale them to units.
    dtNavMeshCreateParams parts{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = tile.x,
        .tileY = tile.y,
        .bmin = {corner.x, 0, corner.y},
        .bmax = {corner.x + WalkGrid::kTileSize, kWalkerHeight, corner.y + WalkGrid::kTileSize},
        .walkableHeight = kWalkerHeight,
        .walkableRadius = WalkGrid::kClearance,
        .walkableClimb = WalkGrid::kCell,
        .cs = WalkGrid::kCell,
        .ch = WalkGrid::kCell,
    };
    unsigned char* data = nullptr;
    int size = 0;
    // Once addTile succeeds, DT_TILE_FREE_DATA makes the mesh the owner of the data. After a
    // failure it is still ours to free, or null if nothing was created.
    if (dtCreateNavMeshData(&parts, &data, &size) &&
        dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        return;
    }
    dtFree(data);
    Log::Error("Path graph tile {}, {} could not be added", tile.x, tile.y);
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float reach) const {
    point = Flat(point);
    // Most points are on the mesh, and a small box holds far fewer polygons.
    for (const float extent : {WalkGrid::kCell, reach}) {
        Place place;
        const Vec3 box{extent, 1, extent};
        query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(box), &filter, &place.polygon,
                              glm::value_ptr(place.point));
        // The box is square, so its corners lie further off than the reach: with a reach of 2, a
        // point 1.9 away on both axes is in the box but 2.69 away, and is refused. A hit in the
        // small box is the true nearest, as anything nearer would lie in that box too.
        if (place.polygon != 0 && Distance(place.point, point) <= extent) return place;
    }
    return std::nullopt;
}

int NavMesh::FindPath(const Place& from, const Place& to, std::span<dtPolyRef> path) const {
    const float* start = glm::value_ptr(from.point);
    const float* end = glm::value_ptr(to.point);
    int count = 0;
    float reached = 0;
    Vec3 wall;
    // A clear line needs no search, and is straighter than what a search gives.
    query.raycast(from.polygon, start, end, &filter, &reached, glm::value_ptr(wall), path.data(), &count,
                  int(path.size()));
    // A ray that meets a wall leaves the polygons up to it in the path; the search then writes
    // over them. Callers compare the last polygon with the goal's to learn whether the path gets
    // there, and 0 means no path.
    if (count > 0 && path[count - 1] == to.polygon) return count;
    query.findPath(from.polygon, to.polygon, start, end, &filter, path.data(), &count, int(path.size()));
    return count;
}

}  // namespace engine
