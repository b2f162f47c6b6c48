#pragma once

#include "app/Prelude.h"

namespace game {

/// Throws dynamite from its own position at a fixed interval, once that is bought and while the gun is in hand.
class DynamyteRecharger : public Component {
public:
    bool unlocked = false;
    /// Seconds gathered towards the next throw.
    float RechargeTimer = 0;
    float RechargeTimeTarget = 1;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnNightStarted();
    void OnSkillPurchased();
    void Throw();
    void ThrowStick(float sideways) const;
};

}  // namespace game
