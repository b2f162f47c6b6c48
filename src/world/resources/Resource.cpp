/*
 * Keeps a counter's changes in one order: the amount first, then analytics, then the events, so
 * listeners read the new total.
 */
#include "world/resources/Resource.h"

#include "app/services/AnalyticsManager.h"

namespace game {

void Resource::Add(int value) {
    if (value <= 0) return;
    Amount += value;
    AnalyticsManager::instance->OnResourceChange(NameOf(resourceType), "Earn", value, "Earn");
    OnAmountChanged.Raise();
    // Raised for gains only, whereas OnAmountChanged also follows spending.
    OnAmountAdded.Raise(value);
}

bool Resource::TrySpend(int value) {
    if (!CanAfford(value)) {
        Log::Error("Can't afford {}", value);
        return false;
    }
    Amount -= value;
    AnalyticsManager::instance->OnResourceChange(NameOf(resourceType), "Spend", value, "Spend");
    OnAmountChanged.Raise();
    return true;
}

}  // namespace game
