#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

struct UpgradeReward;

/// One reward row of a shrine's card.
class TotemStatsWidget : public Component {
public:
    Text* statTitle = nullptr;
    Text* statNumber = nullptr;

    void Setup(const UpgradeReward& reward) const;
};

}  // namespace game
