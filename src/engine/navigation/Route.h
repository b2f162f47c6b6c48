#pragma once

#include <DetourPathCorridor.h>

#include "engine/core/Math.h"

namespace engine {

class NavMesh;

/// One agent's place on the mesh and its way to a goal. Where there is no mesh, the way is a straight line.
/// All points are at height 0.
class Route {
public:
    struct Leg {
        Vec3 corner = kZero;
        bool last = true;
    };

    Route();

    /// Forgets the goal and the place.
    void Clear();
    /// Forgets the place and the way, which the next Update finds again.
    void Invalidate() { placed = false; }
    bool StillValid(NavMesh& mesh);
    void SetGoal(Vec3 point);
    bool HasGoal() const { return hasGoal; }
    Vec3 Goal() const { return goal; }

    /// Takes up a new goal, or a position that is not where the last Move ended.
    void Update(NavMesh* mesh, Vec3 current);
    Leg NextLeg(NavMesh* mesh, float seconds);
    /// Slides along walls. One that stands off the mesh also comes up to `recovery` nearer to it. With `wayOpen`, a
    /// step that the mesh refuses is tried again a little aside.
    Vec3 Move(NavMesh* mesh, Vec3 step, float recovery, bool wayOpen);

private:
    void Search(NavMesh& mesh);
    void Slide(NavMesh& mesh, Vec3 step);
    Vec3 Inwards(const NavMesh& mesh) const;
    Vec3 PointOnMesh() const;

    dtPathCorridor corridor;
    Vec3 position = kZero;
    Vec3 goal = kZero;
    float straightenTimer = 0;
    bool hasGoal = false;
    bool placed = false;
    bool searched = false;
};

}  // namespace engine
