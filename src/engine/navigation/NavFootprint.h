#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/WalkGrid.h"
#include "engine/physics/Collider.h"

namespace engine {

/// An authored outline on the flat ground that the path graph is built from. Every scale is ignored, its own and
/// those above it, so a thing that is growing in or shrunk away counts in full.
///
/// It counts while it is running. Under NavGraph::scanRoot it also counts while a parent is hidden, and is gone
/// only once its own object is deactivated or it is disabled. The graph learns of a change at the next scan.
class NavFootprint : public Component {
public:
    Vec3 center = kZero;

    void OnCreate() override;

protected:
    using Kind = Outline::Kind;
    NavFootprint(Kind outline, Vec2 halfSize, float degrees = 0) : kind(outline), extents(halfSize), turn(degrees) {}

private:
    friend class Navigation;
    Kind kind;
    Vec2 extents;
    float turn;
    bool known = false;
    bool countsWhileHidden = false;
};

/// A walkable hexagon, at height 0.
class NavGround : public NavFootprint {
public:
    explicit NavGround(float cornerRadius, HexCorners cornerAxis = HexCorners::OnZ)
        : NavFootprint(Kind::Ground, {cornerRadius, cornerRadius}, cornerAxis == HexCorners::OnZ ? 0 : 90) {}
};

/// Cut out of the ground. Give the true size: the graph adds the walkers' clearance.
class NavObstacle : public NavFootprint {
public:
    explicit NavObstacle(float radius) : NavFootprint(Kind::Circle, {radius, radius}) {}
    /// A rectangle of this whole width (x) and depth (z).
    explicit NavObstacle(Vec2 size) : NavFootprint(Kind::Box, size / 2.F) {}
};

}  // namespace engine
