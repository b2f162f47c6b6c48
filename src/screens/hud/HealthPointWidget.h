#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// One heart of the HUD.
class HealthPointWidget : public Component, public IPoolable {
public:
    Image* background = nullptr;
    Image* heart = nullptr;
    GameObject* shatterEffect = nullptr;
    GameObject* appearEffect = nullptr;
    bool IsFull = true;
    bool PlayingPulse = false;

    void SetFull();
    void HealUp();
    void PlayerRemoveHealthAnimation();
    void PlayDamagePulseAnimation();

private:
    void KillAnimations();
};

}  // namespace game
