/*
 * Passes an animator's named clip events on as typed events that other components can subscribe
 * to.
 */
#include "combat/player/AnimationEventsListener.h"

#include "engine/animation/Animator.h"

namespace game {

void AnimationEventsListener::OnCreate() {
    // Without an animator on the same object nothing is subscribed, and the events stay silent.
    if (auto* animator = gameObject->Get<Animator>())
        animator->OnClipEvent.Subscribe(this, &AnimationEventsListener::Relay);
}

void AnimationEventsListener::Relay(NameId clipEvent) {
    using Listener = AnimationEventsListener;
    // Pairs a clip event's name with a pointer to the member to raise. Members are not bound to an
    // object, so one constant table serves every listener.
    struct Route {
        NameId name;
        Event<> Listener::*event;
    };
    static constexpr Route kRoutes[] = {{"OnItemEquip", &Listener::OnItemEquipEvent},
                                        {"OnHit", &Listener::OnHitEvent},
                                        {"OnFootstep", &Listener::OnFootstepEvent},
                                        {"OnAttack", &Listener::OnAttackEvent},
                                        {"OnThrowAttack", &Listener::OnThrowAttackEvent},
                                        {"OnSlashVfx", &Listener::OnSlashVfxEvent},
                                        {"OnPerfectHitStart", &Listener::OnPerfectHitStartEvent},
                                        {"OnPerfectHitEnd", &Listener::OnPerfectHitEndEvent},
                                        {"OnHarvestAnimationBegin", &Listener::OnHarvestAnimationBeginEvent}};
    // A name missing from the table raises nothing, so a new clip event needs both a member and a
    // row here.
    for (const Route& route : kRoutes) {
        if (route.name == clipEvent) (this->*route.event).Raise();
    }
}

}  // namespace game
