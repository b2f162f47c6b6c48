/*
 * Keeps a component's running state in step with its own flag and its object's activity, and
 * creates it on first activation.
 */
#include "engine/core/Component.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (created) RefreshRunning();
}

bool Component::SceneUnloading() { return Use<World>().Unloading(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Use<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::RefreshRunning() {
    if (!created && gameObject->ActiveInHierarchy()) {
        created = true;
        OnCreate();
    }
    // Read after OnCreate, which may have disabled the component or deactivated its object;
    // OnEnable is then skipped.
    const bool shouldRun = enabled && gameObject->ActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Use<World>().Enlist(*this);
        OnEnable();
    } else {
        Use<World>().Delist(*this);
        OnDisable();
    }
}

}  // namespace engine
