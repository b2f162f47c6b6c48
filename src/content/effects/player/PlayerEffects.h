#pragma once

#include "app/Prelude.h"

namespace game::content {

/// The wave that throws the enemies back after a hit. It switches itself off.
void BuildCounterBlast(GameObject& root);
/// Ice round one boot.
void BuildFrozenFoot(GameObject& root);
/// Dust that the character kicks up as it runs.
void AddRunningDust(GameObject& character);
/// A pointer that pops up over the character's head while a crowd presses round it.
void AddCrowdPointer(GameObject& character);
/// The mark under a point aimed at by hand.
void BuildManualAimMark(GameObject& root);

void BuildRopeSnap(GameObject& root);
void BuildFrostFootprint(GameObject& root);

}  // namespace game::content
