#pragma once

#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"
#include "screens/feedback/RisingWidget.h"

namespace game {

enum class DamageType;

/// The icon over an enemy that burning or frost has spread to.
class DamageSpreadInfoWidget : public RisingWidget, public IPoolable {
public:
    Image* image = nullptr;
    const Sprite* fire = nullptr;
    const Sprite* frost = nullptr;

    void Setup(DamageType damageType);
};

}  // namespace game
