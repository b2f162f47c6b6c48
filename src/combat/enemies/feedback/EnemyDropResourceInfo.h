#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

/// The icon that rises from an enemy that dropped a resource.
class EnemyDropResourceInfo : public Component, public IPoolable {
public:
    RectTransform* content = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Image* resourceImage = nullptr;

    void Setup(const Sprite* resourceSprite);
};

}  // namespace game
