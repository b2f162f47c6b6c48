#pragma once

#include <vector>

#include "world/resources/ResourceBehaviour.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class ResourceDropBehaviour;

/// What rocks and scrap piles share: the pickaxe, models that crumble with the health, and drops thrown in a ring.
class MinedResourceBehaviour : public ResourceBehaviour {
public:
    float HarvestingStandDistance() const override { return 1.7F; }

    /// From the most damaged to the intact.
    std::vector<MeshRenderer*> destructionModels;

protected:
    static constexpr float kImpactHeight = 1.4F;

    void TakePickaxeHit();
    /// The last model is shown while intact, and the one before it for each third of the health that is gone.
    void UpdateDamageModel() const;
    void Shudder() const;
    void ThrowDrop(ResourceDropBehaviour& drop, int index) const;
};

}  // namespace game
