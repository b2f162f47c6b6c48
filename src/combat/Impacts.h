#pragma once

#include "app/Prelude.h"

// What is seen and heard where a bullet, an axe or a thrown shot lands.
namespace game {

class EnemyBehaviour;
class WoodResourceBehaviour;

/// The values of the impact sound's surface parameter.
enum class ImpactSurface { Enemy = 0, Ground = 1, Wood = 2, Rock = 4, Tree = 5 };

void PlayBulletImpact(Vec3 position, ImpactSurface surface);
/// A splash at the enemy's chest that faces the projectile.
void ShowBlood(const EnemyBehaviour& enemy, Vec3 projectilePosition);
/// The same, with the impact sound.
void ShowFleshHit(const EnemyBehaviour& enemy, Vec3 projectilePosition);
/// `tree` may be null, for wood that cannot sway.
void ShowTreeHit(const GameObject& projectile, WoodResourceBehaviour* tree);
void ShowRockHit(const GameObject& projectile);
void ShowGroundHit(Vec3 position);

}  // namespace game
