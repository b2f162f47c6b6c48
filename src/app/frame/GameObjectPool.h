#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "app/Prelude.h"

namespace game {

/// Marks a component whose object is pooled. It is free while its object is inactive, so it returns by
/// deactivating itself.
class IPoolable {
public:
    virtual ~IPoolable() = default;
};

/// The base of the many effects that do nothing but play and switch themselves off.
class PooledEffect : public Component, public IPoolable {};

/// One pool for each exact class among the object's children. A pool only grows.
class GameObjectPool : public Component {
public:
    struct Pool {
        const std::type_info* poolType;
        std::vector<Component*> pooledObjects;
    };

    /// For content, while the scene is being built: `count` inactive members from the template.
    void AddMembers(const std::string& name, int count, const Template& build);

    /// The first free member, activated; else a new one. The pool must hold the class.
    template <class T>
    T& Take() {
        return static_cast<T&>(Take(typeid(T), {}));
    }
    template <class T>
    T& Take(Function<bool(const T&)> condition) {
        return static_cast<T&>(Take(typeid(T), ForAnyComponent(condition)));
    }
    /// Takes a member and then places it: its OnEnable has run where it was last left.
    template <class T>
    T& TakeAt(Vec3 position) {
        T& member = Take<T>();
        member.gameObject->SetPosition(position);
        return member;
    }
    /// The member that Take clones; null, with a logged error, when there is none.
    template <class T>
    T* GetSourceObject() {
        return static_cast<T*>(GetSourceObject(typeid(T), {}));
    }
    template <class T>
    T* GetSourceObject(Function<bool(const T&)> condition) {
        return static_cast<T*>(GetSourceObject(typeid(T), ForAnyComponent(condition)));
    }
    /// Null when there is no such pool.
    Pool* GetPool(const std::type_info& type);
    void DisableAll();

    void OnCreate() override { Collect(); }

private:
    using Condition = Function<bool(const Component&)>;
    template <class T>
    static Condition ForAnyComponent(const Function<bool(const T&)>& condition) {
        return [&condition](const Component& each) { return condition(static_cast<const T&>(each)); };
    }
    Component& Take(const std::type_info& type, const Condition& condition);
    Component* GetSourceObject(const std::type_info& type, const Condition& condition);
    void Collect();

    std::vector<Pool> pools;
    bool initialized = false;
};

}  // namespace game
