#pragma once

#include <string>

#include "app/Prelude.h"
#include "app/data/Enums.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// One counter of a run.
class Resource {
public:
    Resource(ResourceType type, const Sprite* icon) : resourceType(type), sprite(icon) {}

    /// Zero or less is ignored.
    void Add(int value);
    /// An overdraft is logged as an error and changes nothing.
    bool TrySpend(int value);
    bool CanAfford(int value) const { return Amount >= value; }
    operator int() const { return Amount; }
    std::string ToString() const { return std::to_string(Amount); }

    const ResourceType resourceType;
    const Sprite* sprite;
    int Amount = 0;
    Event<> OnAmountChanged;
    Event<int> OnAmountAdded;
};

}  // namespace game
