#pragma once

#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Object.h"

namespace engine {

/// A notification whose subscriptions end with their owners. Handlers run in the order they subscribed.
/// One that subscribes during a raise waits for the next; one that is unsubscribed is not called again.
template <class... Args>
class Event {
public:
    void Subscribe(const Object* owner, Function<void(Args...)> handler) {
        Sweep();
        subscriptions.push_back({owner, std::move(handler)});
    }

    /// The method takes either the event's arguments or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Object* owner) {
        for (Subscription& subscription : subscriptions) {
            if (subscription.owner.Get() == owner) subscription.owner = nullptr;
        }
    }

    void Raise(Args... args) {
        ++raising;
        for (size_t i = 0, count = subscriptions.size(); i < count; ++i) {
            if (!subscriptions[i].owner) continue;
            const auto handler = subscriptions[i].handler;  // a copy: the handler may grow the list
            handler(args...);
        }
        --raising;
    }

private:
    struct Subscription {
        Ref<const Object> owner;
        Function<void(Args...)> handler;
    };

    void Sweep() {
        if (raising == 0) std::erase_if(subscriptions, [](const Subscription& each) { return !each.owner; });
    }

    std::vector<Subscription> subscriptions;
    int raising = 0;
};

}  // namespace engine
