#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

class ResourceDropBehaviour;

/// The prompt over a drop that the rope can take.
class ResourceInteractionInfoWidget : public Component, public IPoolable {
public:
    RectTransform* textRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Setup(ResourceDropBehaviour* resourceDrop);
    void AnimateHide();

    void OnFrame() override;

private:
    Ref<ResourceDropBehaviour> attachResourceDrop;
};

}  // namespace game
