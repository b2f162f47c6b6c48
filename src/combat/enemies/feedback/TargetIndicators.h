#pragma once

#include "app/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The ring on the ground under the gun's target.
class ZombieTargetedIndicator : public Component {
public:
    GameObject* groundIndicator = nullptr;

    void OnFrame() override;
};

/// Grows opaque as the gun's target closes in.
class DangerDirectionIndicator : public Component {
public:
    SpriteRenderer* spriteRenderer = nullptr;

    void OnFrame() override;
};

}  // namespace game
