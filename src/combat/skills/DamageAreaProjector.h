#pragma once

#include "app/frame/GameObjectPool.h"

namespace engine {
class Decal;
}

namespace game {

/// The pooled mark on the ground under a blast that is about to happen.
class DamageAreaProjector : public PooledEffect {
public:
    Decal* outline = nullptr;
    Decal* area = nullptr;
    /// Grows to the outline as the blast nears.
    Decal* fill = nullptr;
    Color friendlyColor;
    Color enemyColor;

    Ref<GameObject> target;
    float followSpeed = 0;
    float radius = 0;
    float fillDuration = 0;
    float fillDelay = 0;

    void Setup(GameObject* followed, float blastRadius, float speed, float fillSeconds, float fillDelaySeconds,
               bool friendly);
    void ClearTarget() { target = nullptr; }
    void Disable() { Deactivate(); }
    void AnimateScale() {}
    /// Disables it, unless dawn has done so and it now marks something else.
    void Release(const GameObject& followed);

    void OnFrame() override;

private:
    void ShowFill();

    float age = 0;
};

}  // namespace game
