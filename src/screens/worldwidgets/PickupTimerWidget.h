#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

class Pickup;

/// The seconds that a pickup has left.
class PickupTimerWidget : public Component, public IPoolable {
public:
    Text* text = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Setup(Pickup* counted);

    void OnPhysicsStep() override;

private:
    Ref<Pickup> pickup;
};

}  // namespace game
