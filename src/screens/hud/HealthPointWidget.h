/*
 * Declares a pooled heart whose owner sets its state by calls; the heart itself never looks at the
 * player's health.
 */
#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// One heart of the HUD.
class HealthPointWidget : public Component, public IPoolable {
public:
    Image* background = nullptr;
    Image* heart = nullptr;
    GameObject* shatterEffect = nullptr;
    GameObject* appearEffect = nullptr;
    bool IsFull = true;
    // True from the start of a damage pulse until it completes or another change cuts it short.
    bool PlayingPulse = false;

    void SetFull();
    void SetEmpty();
    void HealUp();
    void PlayerRemoveHealthAnimation();
    void PlayDamagePulseAnimation();

private:
    void KillAnimations();
};

}  // namespace game
