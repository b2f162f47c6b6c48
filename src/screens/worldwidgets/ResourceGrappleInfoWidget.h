#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The notice that the character can carry no more.
class ResourceGrappleInfoWidget : public Component, public IPoolable {
public:
    RectTransform* rectTransformContent = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Setup(const GameObject* carrier);
};

}  // namespace game
