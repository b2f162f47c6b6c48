#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/Prelude.h"

namespace game {
class EnemyBehaviour;
class Game;
}  // namespace game

namespace game::playtest {

/// Looks at every frame: it hashes the run, and notes what must never happen.
class Watch {
public:
    Watch();
    void Observe();

    uint64_t stateHash = 14695981039346656037U;
    /// The most that any run survived.
    int nights = 0;
    std::set<std::string> faults;
    /// Game seconds: the longest that one enemy, free to walk and with a way to the character, stayed in one place.
    double longestJam = 0;

private:
    /// Where an enemy last got to, and since when it has stayed there.
    struct Stay {
        const EnemyBehaviour* enemy = nullptr;
        uint32_t life = 0;
        Vec3 from = kZero;
        double since = 0;
        double seenWay = 0;  // when its way to the character was last found open
    };

    void Mix(uint32_t value) { stateHash = (stateHash ^ value) * 1099511628211U; }
    void Count(const char* what, int value);
    void Place(const GameObject& object, bool withChildren);
    void TimeJams(const Game& run);
    void Follow(Stay& stay, const Game& run);

    std::vector<Stay> stays;
    std::vector<Stay> lastStays;
};

}  // namespace game::playtest
