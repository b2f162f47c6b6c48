/*
 * Type-erases a callable behind two function pointers: invoke calls the stored closure, and manage
 * copies, moves or destroys it. Small closures sit directly in the buffer; others live on the heap
 * behind a Boxed, which itself fits the buffer, so the remaining code treats both alike. An empty
 * Function has both pointers null and must not be called.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Function;

/// Like std::function, but closures of up to 48 bytes stay inline, so timers and tweens do not allocate.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Without the first condition, copying a non-const Function would choose this constructor and
    // wrap it in another.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Function> && std::is_invocable_r_v<Result, std::decay_t<F>&, Args...>)
    Function(F&& callable) {
        using Closure = std::decay_t<F>;
        if constexpr (sizeof(Closure) <= sizeof(storage) && alignof(Closure) <= alignof(void*)) {
            Emplace<Closure>(std::forward<F>(callable));
        } else {
            Emplace<Boxed<Closure>>(new Closure(std::forward<F>(callable)));
        }
    }

    Function(const Function& other) { Take(Operation::Copy, other); }
    Function(Function&& other) noexcept {
        Take(Operation::Move, other);
        other.Clear();
    }
    // Taken by value, so the source is already copied or moved before the old closure is
    // destroyed; self-assignment therefore works.
    Function& operator=(Function other) noexcept {
        Clear();
        Take(Operation::Move, other);
        return *this;
    }
    ~Function() { Clear(); }

    explicit operator bool() const { return invoke != nullptr; }
    Result operator()(Args... args) const { return invoke(storage, std::forward<Args>(args)...); }

private:
    enum class Operation { Copy, Move, Destroy };

    template <class Closure>
    struct Boxed {
        explicit Boxed(Closure* owned) : closure(owned) {}
        Boxed(const Boxed& other) : closure(new Closure(*other.closure)) {}
        // Leaves the source null, so only one of the two deletes the closure.
        Boxed(Boxed&& other) noexcept : closure(std::exchange(other.closure, nullptr)) {}
        ~Boxed() { delete closure; }
        decltype(auto) operator()(Args... args) { return (*closure)(std::forward<Args>(args)...); }
        Closure* closure;
    };

    template <class Stored, class Source>
    void Emplace(Source&& source) {
        new (storage) Stored(std::forward<Source>(source));
        invoke = [](void* self, Args... args) {
            return static_cast<Result>((*static_cast<Stored*>(self))(std::forward<Args>(args)...));
        };
        // The copy case is compiled for every closure, so one that can only be moved, such as a
        // lambda owning a unique_ptr, is rejected at compile time.
        manage = [](Operation operation, void* self, void* target) {
            auto& stored = *static_cast<Stored*>(self);
            switch (operation) {
                case Operation::Copy: new (target) Stored(stored); break;
                case Operation::Move: new (target) Stored(std::move(stored)); break;
                case Operation::Destroy: stored.~Stored(); break;
            }
        };
    }

    void Take(Operation operation, const Function& other) {
        invoke = other.invoke;
        manage = other.manage;
        if (manage) manage(operation, other.storage, storage);
    }

    void Clear() {
        if (manage) manage(Operation::Destroy, storage, nullptr);
        invoke = nullptr;
        manage = nullptr;
    }

    // Mutable because the const call operator hands it to invoke, and a closure may change its own
    // captures.
    alignas(void*) mutable std::byte storage[48];
    Result (*invoke)(void*, Args...) = nullptr;
    void (*manage)(Operation, void*, void*) = nullptr;
};

using Callback = Function<void()>;

}  // namespace engine
