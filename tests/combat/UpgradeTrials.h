#pragma once

#include "support/Harness.h"

/// Small scenes that each play out in a run just started, and measure one thing that a player would notice.
/// None of them knows which skills have been bought.
namespace game::trials {

using Trial = float (*)(Harness& game);

// Shooting.
float SecondsPerShot(Harness& game);
float SecondsToSecondShot(Harness& game);
float PauseToReload(Harness& game);
float ShotsInAClip(Harness& game);
float DamageOfAClip(Harness& game);
float DamageToOne(Harness& game);
float DamageToACrowd(Harness& game);
float DamageToAFile(Harness& game);
float DamageToABystander(Harness& game);
float WalkAfterBeingShot(Harness& game);

// The character.
float WalkWithTheGun(Harness& game);
float HitsSurvived(Harness& game);
float DamageFromHittingBack(Harness& game);
float FootprintsPerStep(Harness& game);
float LogsCarried(Harness& game);
float WalkLostToALog(Harness& game);
float DamageOfAChop(Harness& game);
float DamageOfAPickBlow(Harness& game);
float SecondsPerChop(Harness& game);
float SecondsPerPickBlow(Harness& game);
float HealthLeftInANearlyFelledTree(Harness& game);

// Fire and frost.
float DamageOfABurn(Harness& game);
float DamageOfAFrost(Harness& game);
float FelledByCatchingFire(Harness& game);
float BurnsSpread(Harness& game);
float FrostsSpread(Harness& game);

// Blasts.
float SticksPerSecond(Harness& game);
float DamageOfAStick(Harness& game);
float ReachOfAStick(Harness& game);
float BurnsFromAStick(Harness& game);
float DamageOfAnExploder(Harness& game);
float ReachOfAnExploder(Harness& game);
float WidthOfAFrostZone(Harness& game);

// The other enemies, and what the dead leave.
float HealthFromAHealer(Harness& game);
float WalkAfterAHealerDies(Harness& game);
float DamageFromAThrower(Harness& game);
float DamageFromTheDead(Harness& game);
float WoodFromTheDead(Harness& game);
float StoneFromTheDead(Harness& game);

}  // namespace game::trials
