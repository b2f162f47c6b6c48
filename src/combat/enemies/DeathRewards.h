#pragma once

#include "app/Prelude.h"

namespace game {

class EnemyBehaviour;

/// What a death leaves behind: a soul, and perhaps a resource, spikes and a pickup.
namespace DeathRewards {

/// Call at the moment of death. The rewards appear shortly after, there, even if the body has been reused by then.
void Schedule(EnemyBehaviour& enemy);

/// Percentages, while no pickup of that sort is out.
float HealthPickupChance(int hearts, int maxHearts, bool nightmare);
float DamagePickupChance(int hearts, int maxHearts, bool nightmare);

}  // namespace DeathRewards
}  // namespace game
