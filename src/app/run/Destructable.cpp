/*
 * Takes damage off the health, then raises the events: 30 damage against 12 health takes 12 and
 * kills.
 */
#include "app/run/Destructable.h"

namespace game {

void Destructable::TakeDamage(int amount) {
    if (amount == 0 || !Alive()) return;
    const int taken = std::min(amount, CurrentHealth);
    CurrentHealth -= taken;
    // Settled before the events, so a listener that changes the health cannot alter whether Die
    // runs.
    const bool killed = CurrentHealth == 0;
    OnDamageTaken.Raise(taken);
    OnHealthChanged.Raise();
    if (killed) Die();
}

}  // namespace game
