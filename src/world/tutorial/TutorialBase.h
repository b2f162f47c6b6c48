#pragma once

#include <string_view>

#include "app/Prelude.h"

namespace game {

/// One step of the tutorial. The steps differ only in their identifiers; only their completion is saved.
class TutorialBase {
public:
    explicit TutorialBase(std::string_view identifier) : TutorialIdentifier(identifier) {}

    std::string_view TutorialIdentifier;
    /// Started in this scene and not ended.
    bool Active = false;
    Event<> OnTutorialStarted;
    Event<> OnTutorialCompleted;

    bool IsCompleted() const;
    void Begin();
    void End();
};

}  // namespace game
