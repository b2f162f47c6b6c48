#pragma once

#include <algorithm>
#include <vector>

#include "app/Prelude.h"

namespace game {

struct ResourceInfoSpot {
    bool isEmpty = true;
    GameObject* transform = nullptr;
};

/// The places round the campfire where gain texts appear.
class ResourceAdditionGroupInfo : public Component {
public:
    /// At least one.
    std::vector<ResourceInfoSpot> possiblePositions;

    /// The first free spot, or the first of all when none is free.
    ResourceInfoSpot& GetValidInfoSpot() {
        const auto free = std::find_if(possiblePositions.begin(), possiblePositions.end(),
                                       [](const ResourceInfoSpot& spot) { return spot.isEmpty; });
        return free != possiblePositions.end() ? *free : possiblePositions.front();
    }
};

}  // namespace game
