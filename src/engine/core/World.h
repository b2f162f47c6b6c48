#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

/// Owns every object, and knows which components want which per-frame callback. Internal to the core.
class World : public System {
public:
    World();

    GameObject& SceneRoot() { return *sceneRoot; }
    GameObject& LastingRoot() { return *lastingRoot; }
    bool Unloading() const { return unloading; }
    /// Disables everything, then destroys everything, and leaves an empty, inactive scene.
    void UnloadScene();
    void UnloadEverything();

    void Enlist(Component& component);
    void Delist(Component& component);
    void RunFrame() { Visit(Component::Frame, &Component::OnFrame); }
    void RunLateFrame() { Visit(Component::LateFrame, &Component::OnLateFrame); }
    void RunPhysicsStep() { Visit(Component::PhysicsStep, &Component::OnPhysicsStep); }
    void DestroyDoomed();

    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Scratch space that nested activations share as a stack.
    std::vector<Component*> activationStack;

private:
    void Visit(Component::Visit visit, void (Component::*callback)());
    void RunFirstFrames();
    void Unload(std::unique_ptr<GameObject>& root);
    static void AnnounceDestruction(GameObject& object);

    std::unique_ptr<GameObject> sceneRoot;
    std::unique_ptr<GameObject> lastingRoot;
    /// In the order of enabling, with null where one has stopped.
    std::array<std::vector<Component*>, Component::VisitCount> visited;
    std::vector<Ref<Component>> unstarted;
    bool unloading = false;
};

}  // namespace engine
