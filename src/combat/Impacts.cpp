/*
 * Plays the effect and the sound of a hit, with one function for each kind of target. Effects come
 * from the run's pool, so a run must be in progress, and the sounds go through PlayBulletImpact(),
 * which tells surfaces apart by a parameter. Nothing here deals damage.
 */
#include "combat/Impacts.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/guns/GunEffects.h"
#include "world/resources/ResourceEffects.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {
constexpr float kTreeSwing = 3;  // degrees
constexpr float kTreeSwingTime = 0.3F;
}  // namespace

void PlayBulletImpact(Vec3 position, ImpactSurface surface) {
    // The enum's number itself goes to the sound, 5 for Tree for instance, so renumbering the enum
    // changes what is heard.
    Sounds().bulletImpact.Play3DPassFloat(position, {{Constants::BulletImpactSurface, float(surface)}});
}

void ShowBlood(const EnemyBehaviour& enemy, Vec3 projectilePosition) {
    run::Effects().TakeAt<BloodSplashVFX>(enemy.vfxPoint()).gameObject->LookAt(projectilePosition);
}

void ShowFleshHit(const EnemyBehaviour& enemy, Vec3 projectilePosition) {
    ShowBlood(enemy, projectilePosition);
    PlayBulletImpact(enemy.vfxPoint(), ImpactSurface::Enemy);
}

void ShowTreeHit(const GameObject& projectile, WoodResourceBehaviour* tree) {
    run::Effects().TakeAt<WoodResourceImpactVFX>(projectile.Position()).gameObject->SetForward(-projectile.Forward());
    if (tree) {
        // Crossing this with up gives a level axis square to the line towards the player, so the
        // tree rocks along that line. The final 0 means no delay, unlike the wave in SwingTrees().
        const Vec3 toPlayer = Direction(tree->Position(), run::Player().Position());
        tree->PlaySwingAnimation(kTreeSwing * Cross(toPlayer, kUp), kTreeSwingTime, 0);
    }
    PlayBulletImpact(projectile.Position(), ImpactSurface::Tree);
}

void ShowRockHit(const GameObject& projectile) {
    run::Effects().TakeAt<StoneResourceImpactVFX>(projectile.Position()).gameObject->SetForward(projectile.Forward());
    PlayBulletImpact(projectile.Position(), ImpactSurface::Rock);
}

void ShowGroundHit(Vec3 position) {
    run::Effects().TakeAt<BulletImpactGroundVFX>(position);
    PlayBulletImpact(position, ImpactSurface::Ground);
}

}  // namespace game
