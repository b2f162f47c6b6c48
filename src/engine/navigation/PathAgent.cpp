/*
 * Keeps the agent in the crowd while it is enabled, and drops its route and steering when it
 * teleports or is disabled.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/Route.h"

namespace engine {

PathAgent::PathAgent() : route(std::make_unique<Route>()) {}

PathAgent::~PathAgent() = default;

void PathAgent::Teleport(Vec3 position) {
    gameObject->SetPosition(position);
    // A search already asked for stays wanted here, unlike in OnDisable.
    route->Clear();
    ForgetSteering();
}

void PathAgent::OnEnable() {
    avoidance = gameObject->Get<AvoidanceController>();
    Use<Navigation>().crowd.Add(*this);
}

void PathAgent::OnDisable() {
    Use<Navigation>().crowd.Remove(*this);
    route->Clear();
    ForgetSteering();
    searchWanted = false;
}

void PathAgent::ForgetSteering() {
    // A wallAt without a wall means nothing, so both are cleared together.
    velocity = drive = held = wall = wallAt = aside = kZero;
    chainedLastFrame = false;
    queueGrace = 0;
}

}  // namespace engine
