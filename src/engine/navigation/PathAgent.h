#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Route;

/// Put beside a PathAgent: while enabled, the agent steers round others that have one and never stands inside them.
class AvoidanceController : public Component {
public:
    float radius = 0.4F;
    /// The heavier of two gives way less.
    float weight = 1;

    /// Units a second, after avoidance; 0 while disabled.
    float CalculatedSpeed() const { return Running() ? speed : 0; }

private:
    friend class Crowd;
    float speed = 0;
};

/// Walks its object over the path graph, in the navigation stage of each frame. Setting the transform teleports it.
class PathAgent : public Component {
public:
    PathAgent();
    ~PathAgent() override;

    /// Taken up by the next SearchPath.
    Vec3 destination = kZero;
    float maxSpeed = 3;
    /// Degrees a second.
    float rotationSpeed = 120;
    /// It stops this far from the end of its path, and turns to face it.
    float endReachedDistance = 1.1F;
    /// With both off it leaves the transform alone.
    bool canMove = true;
    bool canRotate = true;

    /// Searches in this frame's navigation stage. A destination out of reach gives a path to the nearest place.
    void SearchPath() { searchWanted = true; }
    /// Moves at once and forgets the path.
    void Teleport(Vec3 position);
    /// What the last frame's move came to.
    Vec3 Velocity() const { return velocity; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;
    /// Forgets how it moved and steered, as one that has stood still.
    void ForgetSteering();

    std::unique_ptr<Route> route;
    Ref<AvoidanceController> avoidance;
    Vec3 velocity = kZero;
    Vec3 drive = kZero;   // the velocity it is trying for, smoothed
    Vec3 held = kZero;    // what the mesh took from the last step
    Vec3 wall = kZero;    // which way the mesh held a step back, until a step goes that way freely or it walks off
    Vec3 wallAt = kZero;  // where it stood when that wall held it; it has no meaning without a wall
    bool chainedLastFrame = false;  // in the queue round its goal through one ahead that led it, in the last frame
    float queueGrace = 0;  // seconds that it stays in the queue while it touches only one ahead that does not lead
    Vec3 aside = kZero;  // the way it steps round standing bodies, so that it does not turn back and forth before them
    bool searchWanted = false;
};

}  // namespace engine
