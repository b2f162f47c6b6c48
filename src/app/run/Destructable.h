#pragma once

#include "app/Prelude.h"

namespace game {

/// The health of the character, the enemies and the resource nodes.
class Destructable : public Component {
public:
    int CurrentHealth = 0;
    int MaxHealth = 0;
    /// With the amount really taken.
    Event<int> OnDamageTaken;
    Event<> OnHealthChanged;
    Event<> OnDie;

    bool Alive() const { return CurrentHealth > 0; }
    /// Ignores 0 and the dead, and takes at most what is left.
    virtual void TakeDamage(int amount);
    virtual void Die() { OnDie.Raise(); }
};

}  // namespace game
