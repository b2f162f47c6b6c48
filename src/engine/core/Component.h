#pragma once

#include <concepts>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;

/// Behaviour attached to a GameObject. Only running components that override a per-frame callback are visited.
class Component : public Object {
public:
    /// Set by GameObject::Add, so not yet in a constructor.
    GameObject* gameObject = nullptr;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool Running() const { return running; }
    /// True while the scene is being taken down; disable handlers must then run no gameplay.
    static bool SceneUnloading();

    Vec3 Position() const { return gameObject->Position(); }
    Vec3 Forward() const { return gameObject->Forward(); }
    void Deactivate() const { gameObject->SetActive(false); }

    /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive one it never
    /// starts.
    RoutineHandle StartRoutine(Routine routine);

    /// Once, at the object's first activation, directly before the first OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three per-frame callbacks.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnJointBreak() {}
    /// See Transform::ReportMovesTo. It may only take note: the move is still being applied.
    virtual void OnMoved() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. When a scene unloads, all of its objects are still there.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    enum Visit : uint8_t { Frame, LateFrame, PhysicsStep, VisitCount };

    void RefreshRunning();

    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    uint8_t visits = 0;  // one bit for each Visit that the class overrides
    uint32_t deactivations = 0;
    uint32_t visitSlots[VisitCount] = {};
};

template <class T, class... Args>
T& GameObject::Add(Args&&... args) {
    using Inherited = void (Component::*)();
    constexpr bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool late = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    constexpr bool step = !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component),
           frame << Component::Frame | late << Component::LateFrame | step << Component::PhysicsStep);
    return *component;
}

}  // namespace engine
