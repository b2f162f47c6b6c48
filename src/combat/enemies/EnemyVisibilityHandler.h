#pragma once

#include "app/Prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// Hides an enemy, from the eye and from the gun, while it walks over a locked tile.
class EnemyVisibilityHandler : public Component {
public:
    SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
    /// Active while the enemy is seen: holds the effects that would give a hidden one away. May be null.
    GameObject* adornments = nullptr;

    bool IsVisible() const;

    void OnCreate() override;

private:
    void OnSpawned();
    Routine KeepChecking();
    void Show(bool visible);

    RoutineHandle checking;
};

}  // namespace game
