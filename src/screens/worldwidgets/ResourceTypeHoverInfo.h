#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

class ResourceBehaviour;

/// The icon over a harvestable node near the character.
class ResourceTypeHoverInfo : public Component, public IPoolable {
public:
    CanvasGroup* canvasGroup = nullptr;
    RectTransform* rectTransform = nullptr;
    Image* resourceImage = nullptr;

    void Setup(ResourceBehaviour* resource);
    /// The caller clears the node's reference to this icon.
    void Hide(bool animate);

    void OnLateFrame() override;

private:
    Ref<ResourceBehaviour> resourceBehaviour;
};

}  // namespace game
