#pragma once

#include "app/frame/GameObjectPool.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SmasherEnemyBehaviour;

/// The trigger along a smash line. It takes one heart at most.
class LineAOECollider : public Component {
public:
    bool damageActive = false;

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// The strip of ground that a smasher is about to slam: it fills up, and then a shock runs along it.
class LineAOEVisual : public Component, public IPoolable {
public:
    SpriteRenderer* baseSprite = nullptr;
    SpriteRenderer* fillSprite = nullptr;
    /// Grows along its y axis.
    GameObject* fillTransform = nullptr;
    GameObject* aoeBaseObject = nullptr;
    GameObject* particleSystemObject = nullptr;
    LineAOECollider* lineAOECollider = nullptr;
    /// Seconds that the shock takes to reach the far end.
    float aoeExpandTime = 0.3F;

    void StartCharge(SmasherEnemyBehaviour& smasher, float fillTime);

    void OnFrame() override;
    void OnDisable() override;

private:
    void Release();
    void Cancel();
    void Fade(float alpha, float seconds);
    Routine DeactivateAfter(float seconds);

    Ref<SmasherEnemyBehaviour> enemyBehaviour;
    bool charging = false;
};

}  // namespace game
