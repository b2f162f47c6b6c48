#pragma once

#include "support/Harness.h"

namespace game::bench {

/// The heaviest fight that a run can bring, held for as long as it is stepped: a fully upgraded character runs
/// round an island with every tile bought, and each enemy that it kills is replaced at once.
class WorstNight {
public:
    static HarnessOptions Options();

    /// `share` scales the enemies, the ragdolls and the rates of the gun and the dynamite.
    /// It returns once the fight is in full swing.
    WorstNight(Harness& harness, float share);

    /// What holds the load; call it before each frame.
    void Sustain();

    int Enemies() const;
    int Ragdolls() const;

private:
    void Steer();
    void Reinforce();
    void KnockOneDown();

    Harness& harness;
    int enemyCount;
    int ragdollCount;
    RandomStream random;
    size_t spawned = 0;
    /// Degrees by which the character turns away from whatever has stopped it.
    float detour = 0;
    Vec3 lastPosition = kZero;
};

}  // namespace game::bench
