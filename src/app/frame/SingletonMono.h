#pragma once

#include <typeinfo>

#include "app/Prelude.h"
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

}  // namespace game
