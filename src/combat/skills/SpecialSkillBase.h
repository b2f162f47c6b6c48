#pragma once

#include "app/Prelude.h"

namespace game {

/// A character's own skill, which wakes at dusk and fires by itself whenever its recharge is full.
class SpecialSkillBase : public Component {
public:
    /// Seconds gathered towards the next use.
    float RechargeTimer = 0;
    /// 0 for a skill without a recharge.
    float RechargeDuration = 0;

    void OnCreate() override;

protected:
    explicit SpecialSkillBase(float rechargeSeconds) : RechargeDuration(rechargeSeconds) {}

    /// Wakes with an empty recharge.
    virtual void OnDusk();
    /// Goes to sleep.
    virtual void OnDawn();

    /// Adds this frame's time, at night. True only in the frame that fills the recharge.
    bool Recharge();
    /// The same, but a turn that comes while the character is dead is lost.
    bool TurnHasCome();
    void HoverOverPlayer(float height) const;
};

}  // namespace game
