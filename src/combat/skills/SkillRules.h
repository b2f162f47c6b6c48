#pragma once

#include "app/run/Helper.h"

namespace game {
class PlayerBehaviour;
}

// What the skills and the dynamite share. All need a run.
namespace game::skills {

PlayerBehaviour& Player();
bool IsDay();
/// 0 on the first night. Every skill's damage grows with it.
int NightIndex();

/// The nearest enemy in sight, however far.
EnemyBehaviour* ClosestEnemy(Vec3 origin, std::span<EnemyBehaviour* const> ignored = {});

struct Blast {
    Vec3 centre;
    float radius;
    /// The push weakens by this times the squared distance, and far enough out becomes a pull.
    float falloff;
    /// How much the push lifts, against 1 outwards.
    float lift;
};
using BlastHit = void (*)(EnemyBehaviour& enemy, Vec3 force, int damage);

/// Calls `hit` for each enemy in the radius as the blast's wave reaches it.
void SpreadBlast(const Blast& blast, int damage, BlastHit hit);

}  // namespace game::skills
