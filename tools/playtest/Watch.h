#pragma once

#include <set>
#include <string>

#include "app/Prelude.h"

namespace game::playtest {

/// Looks at every frame: it hashes the run, and notes what must never happen.
class Watch {
public:
    void Observe();

    uint64_t stateHash = 14695981039346656037U;
    /// The most that any run survived.
    int nights = 0;
    std::set<std::string> faults;

private:
    void Mix(uint32_t value) { stateHash = (stateHash ^ value) * 1099511628211U; }
    void Count(const char* what, int value);
    void Place(const GameObject& object, bool withChildren);
};

}  // namespace game::playtest
