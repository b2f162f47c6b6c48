#pragma once

#include "app/Prelude.h"

namespace game {

/// Sits beside an animator, and turns each clip event into the event of the same name plus "Event".
class AnimationEventsListener : public Component {
public:
    Event<> OnItemEquipEvent;
    Event<> OnHitEvent;
    Event<> OnFootstepEvent;
    Event<> OnAttackEvent;
    Event<> OnThrowAttackEvent;
    Event<> OnSlashVfxEvent;
    Event<> OnPerfectHitStartEvent;
    Event<> OnPerfectHitEndEvent;
    Event<> OnHarvestAnimationBeginEvent;

    void OnCreate() override;

private:
    void Relay(NameId clipEvent);
};

}  // namespace game
