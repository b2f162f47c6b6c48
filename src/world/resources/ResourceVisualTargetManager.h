#pragma once

#include <cstdint>
#include <vector>

#include "app/Prelude.h"

namespace game {

class ResourceBehaviour;

/// By day, puts a type icon over the harvestable nodes nearby and a health bar over the one in reach.
class ResourceVisualTargetManager : public Component {
public:
    /// Layer mask of the nodes' colliders.
    uint32_t resources = 0;

    void OnPhysicsStep() override;

private:
    void GatherNodesInRange();
    void UpdateTypeIcons();
    void UpdateHealthBar();

    std::vector<Ref<ResourceBehaviour>> visibleTargets;
    std::vector<Ref<ResourceBehaviour>> visibleInfos;
    std::vector<Collider*> nearby;
    std::vector<ResourceBehaviour*> inRange;
};

}  // namespace game
