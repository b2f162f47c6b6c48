#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

namespace game {

/// Opens when the character walks up to it, gives a gold bar and coins, and breaks.
class Chest : public Component, public IPoolable {
public:
    ClipPlayer* clips = nullptr;
    const AnimationClip* chestOpen = nullptr;
    const AnimationClip* chestIdle = nullptr;
    GameObject* openParticles = nullptr;
    GameObject* idleParticles = nullptr;
    float openDuration = 1;  // seconds from the touch to the lid opening
    bool triggered = false;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Open();
    void DropLoot() const;
    void Break() const;
};

}  // namespace game
