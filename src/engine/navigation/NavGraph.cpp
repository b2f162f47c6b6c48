/*
 * Passes the graph's calls on to the Navigation system, which owns the mesh. While there is no
 * mesh, NearestPoint gives nothing and CanWalk gives false.
 */
#include "engine/navigation/NavGraph.h"

#include <array>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

constexpr float kSnapReach = 2;
constexpr size_t kLongestPath = 1024;

}  // namespace

void NavGraph::Scan() { Use<Navigation>().Scan(scanRoot); }

void NavGraph::Rescan(Vec3 center, float side) { Use<Navigation>().Rescan(center, side); }

std::optional<Vec3> NavGraph::NearestPoint(Vec3 point) const {
    const NavMesh* mesh = Use<Navigation>().mesh.get();
    const auto place = mesh ? mesh->Nearest(point, kSnapReach) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

bool NavGraph::CanWalk(Vec3 from, Vec3 to) const {
    const NavMesh* mesh = Use<Navigation>().mesh.get();
    if (!mesh) return false;
    const auto start = mesh->Nearest(from, kSnapReach);
    const auto end = mesh->Nearest(to, kSnapReach);
    if (!start || !end) return false;
    std::array<dtPolyRef, kLongestPath> path{};
    const int count = mesh->FindPath(*start, *end, path);
    // FindPath may end short of the goal, so only a last polygon equal to the goal's proves that
    // there is a way. One of more than kLongestPath polygons is cut short and so counts as none.
    return count > 0 && path[count - 1] == end->polygon;
}

void NavGraph::OnDestroy() { Use<Navigation>().Clear(); }

}  // namespace engine
