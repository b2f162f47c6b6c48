/*
 * Keeps a grid of clearances over the unlocked tiles and searches it breadth first for ways to
 * walk. Survey has to come first, since the search only enters cells that it gave room; StartFrom
 * then counts the steps from one point to each cell it can get to, and RouteTo reads those counts
 * backwards from the goal. Tiles or obstacles that change later are not seen until the next Survey
 * and StartFrom.
 */
#include "playtest/Terrain.h"

#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "content/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"

namespace game::playtest {
namespace {

constexpr float kBodyRadius = 0.5F;
constexpr float kAmpleRoom = 5;
constexpr int kLookAheadCells = 2;

// A hexagon with two flat sides across the z axis. The second test projects onto the normal of a
// slanted side, 30 degrees off the x axis, and abs folds the four slanted sides into one. With an
// inradius of 5 a corner lies on the x axis at 5 / 0.866, about 5.77.
bool InHexagon(Vec3 offset, float inradius) {
    return std::abs(offset.z) <= inradius && std::abs(offset.x) * 0.866F + std::abs(offset.z) * 0.5F <= inradius;
}

bool Blocked(Vec3 point, std::vector<Collider*>& found) {
    using namespace Constants;
    using namespace content::layers;
    Physics::OverlapSphere(WithY(point, 0.3F), kBodyRadius, found, MaskOf(WOOD, ROCK, LOCKED_CHUNK, kCoast, kProp));
    return std::ranges::any_of(found, [](const Collider* collider) { return !collider->IsTrigger(); });
}

}  // namespace

int Terrain::CellOf(Vec3 point) {
    // Rounds to the nearest cell, with the origin at 96: 3.2 gives 6 + 96 = 102, which PointOf
    // turns back into 3. The clamp to 1..190 never yields a cell of the outer ring, so the
    // neighbours of a result are always inside the arrays.
    const auto index = [](float along) { return std::clamp(RoundToInt(along / kCell) + kAcross / 2, 1, kAcross - 2); };
    return index(point.z) * kAcross + index(point.x);
}

Vec3 Terrain::PointOf(int cell) { return Vec3{cell % kAcross - kAcross / 2, 0, cell / kAcross - kAcross / 2} * kCell; }

void Terrain::Survey() {
    const MapGenerator& map = *Game::Current()->mapGenerator;
    std::ranges::fill(room, 0);
    std::vector<Collider*> found;
    // A corner is 0.577 tile sizes from the middle, so 0.6 and one more cell cover the whole
    // hexagon.
    const int span = int(map.tileSize / kCell * 0.6F) + 1;
    for (const UnlockableChunk* tile : map.Tiles()) {
        for (int z = -span; z <= span && tile->IsUnlocked; ++z) {
            for (int x = -span; x <= span; ++x) {
                const int cell = CellOf(tile->Position() + Vec3{x, 0, z} * kCell);
                const bool onTile = InHexagon(PointOf(cell) - tile->Position(), map.tileSize / 2 + 0.01F);
                // Only ever raises a cell from 0, so a tile that shares a border cell with another
                // cannot wipe out its result.
                if (onTile && !Blocked(PointOf(cell), found)) room[cell] = kAmpleRoom;
            }
        }
    }
    // Two sweeps spread the distance from the obstacles.
    for (const int way : {1, -1}) {
        for (int i = 0; i < int(room.size()); ++i) {
            const int cell = way > 0 ? i : int(room.size()) - 1 - i;
            // The forward sweep looks at the cells before this one, the backward sweep at those
            // after it. Beside an obstacle room becomes 0.5, one further 1, and so on up to 5. The
            // test for room also skips the outer ring, which stays 0, and so keeps the indices in
            // range.
            if (room[cell] > 0)
                room[cell] = std::min({room[cell], room[cell - way] + kCell, room[cell - way * kAcross] + kCell});
        }
    }
}

void Terrain::StartFrom(Vec3 point) {
    start = point;
    steps.assign(room.size(), -1);
    cameFrom.resize(room.size());
    std::vector<int> queue = {CellOf(point)};
    steps[queue.front()] = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        const int cell = queue[i];
        for (const int offset : {1, -1, kAcross, -kAcross, kAcross + 1, kAcross - 1, 1 - kAcross, -1 - kAcross}) {
            const int next = cell + offset;
            // The first visit has the fewest steps, so a cell is never entered twice. A diagonal
            // counts as one step too. The ring without room keeps the search inside the grid.
            if (steps[next] >= 0 || room[next] == 0) continue;
            steps[next] = steps[cell] + 1;
            cameFrom[next] = cell;
            queue.push_back(next);
        }
    }
}

std::optional<Terrain::Route> Terrain::RouteTo(Vec3 goal, float reach) const {
    int best = -1;
    const int span = int(reach / kCell) + 1;
    for (int z = -span; z <= span; ++z) {
        for (int x = -span; x <= span; ++x) {
            const int cell = CellOf(goal + Vec3{x, 0, z} * kCell);
            if (steps[cell] < 0 || Distance(PointOf(cell), Flat(goal)) > reach) continue;
            if (best < 0 || steps[cell] < steps[best]) best = cell;
        }
    }
    if (best < 0) return std::nullopt;
    // Taken now, because the walk back below changes best.
    const float length = float(steps[best]) * kCell;
    if (steps[best] == 0) return Route{0, Direction(Flat(start), Flat(goal))};
    while (steps[best] > kLookAheadCells) best = cameFrom[best];
    // The walk back ends at most two steps from the start: from a goal 9 steps away it returns to
    // step 2. The heading thus follows the way around obstacles instead of pointing through them.
    return Route{length, Direction(Flat(start), PointOf(best))};
}

}  // namespace game::playtest
