#pragma once

#include "app/Prelude.h"

namespace game {

class EnemyBehaviour;

/// A wave that runs outwards from `centre` and throws the enemies it reaches.
struct Blast {
    Vec3 centre;
    float radius;
    /// The push at a distance from the centre. Far enough out it may become a pull.
    float (*push)(float distance);
    /// How much the push lifts, against 1 outwards.
    float lift;
    float speed = 50;  // units a second
    /// Whom the wave goes for, asked as it starts. Null for everyone in the radius, the dead too.
    bool (*catches)(const EnemyBehaviour& enemy) = nullptr;
    /// What else happens to an enemy that it has hit. May be null.
    void (*afterHit)(EnemyBehaviour& enemy) = nullptr;

    /// Hurts each enemy as the wave reaches it, unless its body has gone back to the pool by then.
    void Spread(int damage) const;
};

/// Sways the trees round a blast, the nearest first. `degrees` gives the sway at a distance.
void SwingTrees(Vec3 centre, float (*degrees)(float distance));

}  // namespace game
