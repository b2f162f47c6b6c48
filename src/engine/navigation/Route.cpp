#include "engine/navigation/Route.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

constexpr int kLongestPath = 256;  // polygons; a longer way is found piece by piece
constexpr float kSnapReach = 8;
constexpr int kCorners = 3;
constexpr float kStraightenInterval = 0.25F;
constexpr float kStraightenReach = 12;
constexpr float kTurnAside = 45;  // degrees
constexpr float kHair = 0.01F;
constexpr float kStuckStep = 1e-4F;
constexpr int kVisitedRoom = 16;

}  // namespace

Route::Route() { corridor.init(kLongestPath + 1); }

void Route::Clear() { hasGoal = placed = false; }

bool Route::StillValid(NavMesh& mesh) { return placed && corridor.isValid(kLongestPath, &mesh.query, &mesh.filter); }

void Route::SetGoal(Vec3 point) {
    goal = Flat(point);
    hasGoal = true;
    searched = false;
}

void Route::Update(NavMesh* mesh, Vec3 current) {
    if (Distance(Flat(current), position) > 1e-3F) placed = false;
    position = Flat(current);
    if (!mesh) return;
    if (!placed) {
        const auto place = mesh->Nearest(position, kSnapReach);
        if (!place) return;
        corridor.reset(place->polygon, glm::value_ptr(place->point));
        placed = true;
        searched = false;
    }
    if (hasGoal && !std::exchange(searched, true)) Search(*mesh);
}

void Route::Search(NavMesh& mesh) {
    const NavMesh::Place start{corridor.getFirstPoly(), PointOnMesh()};
    // With no ground near the goal, it heads that way as far as it can.
    auto end = mesh.Nearest(goal, kSnapReach);
    if (!end) end = mesh.Nearest(MoveTowards(start.point, goal, kSnapReach), kSnapReach);
    if (!end) return;
    std::array<dtPolyRef, kLongestPath> path;
    const int count = mesh.FindPath(start, *end, path);
    if (count == 0) return;
    Vec3 target = end->point;
    if (path[count - 1] != end->polygon) {
        mesh.query.closestPointOnPolyBoundary(path[count - 1], glm::value_ptr(end->point), glm::value_ptr(target));
    }
    corridor.setCorridor(glm::value_ptr(target), path.data(), count);
    straightenTimer = 0;
}

Route::Leg Route::NextLeg(NavMesh* mesh, float seconds) {
    if (!hasGoal) return {position};
    if (!mesh || !placed) return {goal};
    std::array<Vec3, kCorners> corners;
    std::array<unsigned char, kCorners> flags{};
    std::array<dtPolyRef, kCorners> polygons{};
    const int count = corridor.findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(), kCorners,
                                           &mesh->query, &mesh->filter);
    if (count == 0) return {position};

    // A search goes from polygon to polygon, and so takes detours that a look ahead can cut.
    straightenTimer -= seconds;
    if (count > 1 && straightenTimer <= 0) {
        straightenTimer = kStraightenInterval;
        corridor.optimizePathVisibility(glm::value_ptr(corners[1]), kStraightenReach, &mesh->query, &mesh->filter);
    }
    return {Flat(corners[0]), (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

Vec3 Route::Move(NavMesh* mesh, Vec3 step, float recovery, bool wayOpen) {
    if (!mesh || !placed) return position += step;
    const Vec3 astray = MoveTowards(position - PointOnMesh(), kZero, recovery);
    if (wayOpen && !IsZero(step)) {
        Slide(*mesh, step);
    } else if (!IsZero(step)) {
        // One that queues or has arrived takes what the mesh gives. Tried again aside, every push of the crowd against
        // a wall would turn into a walk along it, and a crowd at rest would never stop moving.
        const Vec3 wanted = PointOnMesh() + step;
        corridor.movePosition(glm::value_ptr(wanted), &mesh->query, &mesh->filter);
    }
    return position = PointOnMesh() + astray;
}

// Standing exactly on the edge of its polygon, a walker whose step runs along that edge, as a way along a tile's border
// does, can have the whole step refused: the point it aims at lies on no polygon. Aimed a hair inside its polygon, or
// turned a little aside, the step gets on. A step into a wall gets no further either way, and stays refused.
// From a corner, the slide along the walls can even lead back the way the walker came; one that took it would step to
// and fro between two points for ever, so a step that gets it no further counts as refused.
void Route::Slide(NavMesh& mesh, Vec3 step) {
    const Vec3 start = PointOnMesh();
    const Vec3 wanted = start + step;
    corridor.movePosition(glm::value_ptr(wanted), &mesh.query, &mesh.filter);
    if (Dot(PointOnMesh() - start, step) > kStuckStep * Length(step)) return;
    if (Distance(PointOnMesh(), start) > kStuckStep) {
        const Vec3 back{start.x, corridor.getPos()[1], start.z};
        corridor.movePosition(glm::value_ptr(back), &mesh.query, &mesh.filter);
    }
    const Vec3 from{start.x, corridor.getPos()[1], start.z};
    // No longer than the step: a hair that outgrew a short step would carry the walker off to the polygon's middle.
    const float hair = std::min(kHair, Length(step));
    const std::array<Vec3, 3> tries{from + step + Inwards(mesh) * hair, from + Yaw(kTurnAside) * step,
                                    from + Yaw(-kTurnAside) * step};
    for (const Vec3& target : tries) {
        std::array<dtPolyRef, kVisitedRoom> visited{};
        int count = 0;
        Vec3 reached = from;
        mesh.query.moveAlongSurface(corridor.getFirstPoly(), glm::value_ptr(from), glm::value_ptr(target), &mesh.filter,
                                    glm::value_ptr(reached), visited.data(), &count, kVisitedRoom);
        if (Dot(Flat(reached) - start, step) <= kStuckStep * Length(step)) continue;
        corridor.movePosition(glm::value_ptr(target), &mesh.query, &mesh.filter);
        return;
    }
}

// Towards the middle of the polygon it stands in.
Vec3 Route::Inwards(const NavMesh& mesh) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(mesh.query.getAttachedNavMesh()->getTileAndPolyByRef(corridor.getFirstPoly(), &tile, &polygon)))
        return kZero;
    Vec3 middle = kZero;
    for (int corner = 0; corner < polygon->vertCount; ++corner) {
        middle += glm::make_vec3(&tile->verts[size_t(polygon->verts[corner]) * 3]);
    }
    return Direction(PointOnMesh(), Flat(middle / float(polygon->vertCount)));
}

Vec3 Route::PointOnMesh() const { return Flat(glm::make_vec3(corridor.getPos())); }

}  // namespace engine
