#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Anything that a Ref can point at, and so anything that can own a subscription, a timer or a tween.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    // Process-wide, so that a Ref kept in a static still reads null under the next engine. Slot 0 is null.
    static std::vector<Slot> slots;
    uint32_t slot;
};

/// The name of a class without its namespace, for messages.
std::string ClassName(const std::type_info& type);

/// A pointer that reads null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        slot = static_cast<const Object*>(target)->slot;
        generation = Object::slots[slot].generation;
    }

    T* Get() const {
        if (slot == 0 || Object::slots[slot].generation != generation) return nullptr;
        return static_cast<T*>(Object::slots[slot].object);
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;
};

}  // namespace engine
