#pragma once

#include "playtest/Hands.h"
#include "playtest/Options.h"
#include "playtest/Terrain.h"

namespace game::playtest {

enum class Result { Win, Loss, Stall, Survived };

/// Plays one run from boot to the end of its tally. It reads the world freely, but only acts through its hands.
class Bot {
public:
    Bot(Harness& harness, const Options& asked) : game(harness), options(asked), hands(harness, asked.device) {}
    Result Play() {
        return PlayUntil([] { return false; });
    }
    /// Plays up to the tutorial step that the options name and leaves the run there. False when it cannot.
    bool PlayAndLeave();

private:
    /// Survived when it was the condition that ended it.
    Result PlayUntil(const Function<bool()>& stop);
    bool GiveUpAndTryAgain();
    bool StartRun();
    /// One decision, and the wait until the next.
    void Act();
    /// True when a tutorial page took the turn.
    bool ReadTutorial();
    void BuySkills();
    void WorkDay();
    std::optional<Vec3> WayToStraggler();
    void Steer(Vec3 direction);
    void LetGo();

    Harness& game;
    const Options& options;
    Hands hands;
    Terrain terrain;
    Vec3 heading = kZero;
    Vec3 lastPosition = kZero;
    /// Keeps its souls: a tile bought early would skip the lesson about tiles.
    bool thrifty = false;
    double progressTime = 0;
    int turns = 0;
    int blockedTurns = 0;
    int wealthWhenLastShopping = 0;
    double lastShoppingTime = 0;
};

}  // namespace game::playtest
