/*
 * Runs the per-frame callbacks of components and tears objects down. Enlist and Delist keep one
 * list per kind of visit, and Visit starts newcomers, closes the gaps in its list and then calls
 * what is left. Teardown keeps one order: disable, announce through OnDestroy, then free.
 */
#include "engine/core/World.h"

namespace engine {

World::World() : sceneRoot(new GameObject("Scene")), lastingRoot(new GameObject("Lasting")) {
    sceneRoot->activeInHierarchy = true;
    lastingRoot->activeInHierarchy = true;
}

void World::UnloadScene() { Unload(sceneRoot); }

void World::UnloadEverything() {
    Unload(sceneRoot);
    Unload(lastingRoot);
}

void World::Unload(std::unique_ptr<GameObject>& root) {
    unloading = true;
    root->SetActive(false);
    AnnounceDestruction(*root);
    // The new root is built before the old one is deleted, so the name can still be read from it.
    root.reset(new GameObject(root->name));
    root->activeSelf = false;
    unloading = false;
}

void World::AnnounceDestruction(GameObject& object) {
    // By index: a handler may add components and children.
    for (size_t i = 0; i != object.components.size(); ++i) {
        Component& component = *object.components[i];
        // The flag is cleared before the call, so OnDestroy runs once even if another walk reaches
        // the component.
        if (std::exchange(component.created, false)) component.OnDestroy();
    }
    for (size_t i = 0; i != object.Children().size(); ++i) AnnounceDestruction(*object.Children()[i]);
}

void World::DestroyDoomed() {
    // By index, since OnDestroy may doom more components, which this loop then reaches. Those
    // doomed during the object loop below stay listed for the next call.
    for (size_t i = 0; i != doomedComponents.size(); ++i) {
        Component* component = doomedComponents[i];
        if (!component) continue;
        component->SetEnabled(false);
        if (std::exchange(component->created, false)) component->OnDestroy();
        component->gameObject->Remove(*component);
    }
    doomedComponents.clear();
    for (size_t i = 0; i != doomedObjects.size(); ++i) {
        GameObject* object = doomedObjects[i];
        if (!object) continue;
        object->SetActive(false);
        AnnounceDestruction(*object);
        object->Detach();
        delete object;
    }
    doomedObjects.clear();
}

void World::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    for (size_t visit = 0; visit < visited.size(); ++visit) {
        // One bit for each visit: visits of binary 101 puts the component in lists 0 and 2.
        if ((component.visits >> visit & 1) == 0) continue;
        component.visitSlots[visit] = uint32_t(visited[visit].size());
        visited[visit].push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (size_t visit = 0; visit < visited.size(); ++visit) {
        // Nulled rather than erased, so that the other slots stay right and a visit under way can
        // skip it.
        if ((component.visits >> visit & 1) != 0) visited[visit][component.visitSlots[visit]] = nullptr;
    }
}

void World::RunFirstFrames() {
    for (size_t i = 0; i != unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // One that has stopped is dropped from the list; Enlist adds it again as long as it has
        // not started.
        if (!component || !component->running || component->started) continue;
        component->started = true;
        component->OnFirstFrame();
    }
    unstarted.clear();
}

void World::Visit(Component::Visit visit, void (Component::*callback)()) {
    RunFirstFrames();
    std::vector<Component*>& list = visited[visit];
    size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        // Slots must follow the compaction, or Delist would null the wrong entry: in [A, null, B],
        // B moves from slot 2 to 1.
        component->visitSlots[visit] = uint32_t(kept);
        list[kept++] = component;
    }
    list.resize(kept);
    // Those enabled along the way wait for the next visit.
    for (size_t i = 0; i < kept; ++i) {
        if (Component* component = list[i]) (component->*callback)();
    }
}

}  // namespace engine
