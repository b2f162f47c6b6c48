#pragma once

#include <optional>

#include "app/Prelude.h"

namespace game {

/// Turns each push of the stick, or press of a menu key, into one step through a list. Holding does not repeat.
class StepInput {
public:
    /// Right and down count as +1.
    enum class Source { StickAcross, StickUpAndDown, MenuKeys };
    /// Takes -1 or +1. False leaves the push unspent.
    using Handler = Function<bool(int direction)>;

    void Listen(Source source, Handler onStep);
    void Stop() { listening.reset(); }

private:
    void Offer(float push);

    Handler step;
    /// A step was taken, and the control has not been let go since.
    bool navigatePerformed = false;
    std::optional<Object> listening;
};

}  // namespace game
