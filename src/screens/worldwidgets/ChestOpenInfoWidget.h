#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The ring that fills while a chest opens.
class ChestOpenInfoWidget : public Component, public IPoolable {
public:
    Image* image = nullptr;

    void Setup(float duration);
};

}  // namespace game
