#pragma once

#include "combat/enemies/EnemyBehaviour.h"

namespace game {

/// One life of a pooled enemy. It reads null once that body is back in its pool, and stays so when it is reused.
class EnemyLife {
public:
    EnemyLife() = default;
    explicit EnemyLife(EnemyBehaviour& living) : enemy(&living), life(living.Life()) {}

    EnemyBehaviour* Get() const {
        EnemyBehaviour* body = enemy;
        return body && body->Life() == life && body->Running() ? body : nullptr;
    }
    /// The pooled object, whoever it is by now.
    EnemyBehaviour* Body() const { return enemy; }
    /// Ends the listener's subscription to the body's deaths, and forgets the body.
    void Release(const Object* listener) {
        if (enemy) enemy->OnDie.Unsubscribe(listener);
        enemy = nullptr;
    }

private:
    Ref<EnemyBehaviour> enemy;
    uint32_t life = 0;
};

}  // namespace game
