#pragma once

#include <typeinfo>

#include "app/Prelude.h"
#include "engine/core/Assets.h"
#include "engine/core/Scenes.h"

namespace game {

/// A component of which there is only one: a second destroys its own object when it is created.
template <class T>
class SingletonMono : public Component {
public:
    /// The one in the scene; made when there is none.
    static T& Instance() {
        if (!instance) instance = FindInScene<T>();
        if (!instance) Use<Scenes>().Root().AddChild(ClassName(typeid(T))).template Add<T>();
        return *instance;
    }
    static bool IsNull() { return !instance; }

    void OnCreate() override {
        if (instance && instance.Get() != this) {
            Destroy(*gameObject);
        } else {
            instance = static_cast<T*>(this);
        }
    }

private:
    static inline Ref<T> instance;
};

/// A component that outlives scenes, made on first use from the template "Managers/<its class>".
template <class T>
class SingletonMonoDontDestroy : public Component {
public:
    /// Null when there is no such template, and once the instance has been destroyed.
    static T* Instance() {
        State& state = Use<State>();
        if (state.applicationIsQuitting) return nullptr;
        if (!state.instance) state.instance = FindInScene<T>();
        if (state.instance) return state.instance;
        const Template* build = Assets<Template>::Find("Managers/" + GetClassName());
        if (!build) return nullptr;
        GameObject& object = Instantiate("(singleton) " + GetClassName(), *build);
        KeepAcrossScenes(object);
        state.instance = object.Get<T>();
        return state.instance;
    }
    static std::string GetClassName() { return ClassName(typeid(T)); }

    void OnDestroy() override { Use<State>().applicationIsQuitting = true; }

private:
    struct State : System {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace game
