#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>

#include "engine/navigation/WalkGrid.h"

namespace engine {

/// The walkable polygons, tile by tile, and Detour's queries on them. Only engine/navigation includes this.
class NavMesh {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point = kZero;
    };

    explicit NavMesh(std::span<const Outline> outlines);
    /// Rebuilds the tiles whose cells have changed between the two corners; false when there are none.
    bool Update(std::span<const Outline> outlines, Vec2 low, Vec2 high);

    std::optional<Place> Nearest(Vec3 point, float reach) const;
    /// Fills in the polygons on the way, or on the way to the nearest place, and returns how many.
    int FindPath(const Place& from, const Place& to, std::span<dtPolyRef> path) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    void BuildTile(glm::ivec2 tile);

    WalkGrid grid;
    dtNavMesh mesh;
};

}  // namespace engine
