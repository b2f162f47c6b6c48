/*
 * Runs a smash line from charge to shock to fade. StartCharge starts the fill tween, whose
 * completion calls Release, unless the smasher dies first and Cancel kills that tween. The visual
 * and its collider share damageActive, which Release opens while the shock spreads. Both endings
 * fade the sprites and start a routine that returns the line to its pool.
 */
#include "combat/enemies/attacks/LineAOEVisual.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/kinds/SmasherEnemyBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
constexpr float kFadeIn = 0.4F;
constexpr float kFadeOut = 0.3F;
constexpr float kStayAfterRelease = 3;
constexpr float kStayAfterCancel = 1;
constexpr float kShakeDistanceScale = 0.6F;
constexpr float kUpwardSlope = 0.02F;  // keeps the far end clear of the ground
}  // namespace

void LineAOECollider::OnTriggerStay(Collider& other) {
    if (!damageActive || other.Layer() != Constants::PLAYER || !run::Player().Alive()) return;
    // Cleared before the damage, so later contacts with the same shock cost nothing.
    damageActive = false;
    run::HurtPlayer();
}

void LineAOEVisual::StartCharge(SmasherEnemyBehaviour& smasher, float fillTime) {
    lineAOECollider->damageActive = false;
    // The trigger starts with no length. Release stretches it along z, so a player at the far end
    // is hit later than one close by.
    lineAOECollider->gameObject->SetLocalScale({1, 1, 0});
    enemyBehaviour = &smasher;
    smasher.OnDie.Subscribe(this, &LineAOEVisual::Cancel);
    charging = true;
    particleSystemObject->SetActive(false);
    aoeBaseObject->SetActive(true);
    fillTransform->SetLocalScale({1, 0, 1});

    baseSprite->color.a = fillSprite->color.a = 0;
    Fade(1, kFadeIn);
    Sounds().smasherAttackCharge.Play3D(Position());
    TweenScale(*fillTransform, kAxisY, 1, fillTime).SetEase(Ease::Linear).OnComplete([this] { Release(); });
}

void LineAOEVisual::OnFrame() {
    // Once charging ends the line keeps its direction, even if the smasher turns.
    if (charging && enemyBehaviour->rotateWhileAttacking) {
        gameObject->SetForward(WithY(enemyBehaviour->Forward(), kUpwardSlope));
    }
}

void LineAOEVisual::Release() {
    charging = false;
    const float toPlayer = Distance(Position(), run::Player().Position());
    Game::Current()->CameraRigManager->ShakeGroundSlam(kShakeDistanceScale * toPlayer);
    lineAOECollider->damageActive = true;
    particleSystemObject->SetActive(true);
    TweenScale(*lineAOECollider->gameObject, kAxisZ, 1, aoeExpandTime).OnComplete([this] {
        // A player who walks onto the line after the shock has reached its end is not hurt.
        lineAOECollider->damageActive = false;
    });
    Sounds().smasherAttackRelease.Play3D(Position());
    Fade(0, kFadeOut);
    StartRoutine(DeactivateAfter(kStayAfterRelease));
}

void LineAOEVisual::Cancel() {
    charging = false;
    lineAOECollider->damageActive = false;
    // Without this the fill would still complete and call Release for a smasher that is dead.
    KillTweens(fillTransform);
    Fade(0, kFadeOut);
    StartRoutine(DeactivateAfter(kStayAfterCancel));
}

void LineAOEVisual::Fade(float alpha, float seconds) {
    for (SpriteRenderer* sprite : {baseSprite, fillSprite}) {
        // A new fade replaces the running one and starts from the present alpha: a charge
        // cancelled at 0.5 fades from 0.5, without a jump.
        KillTweens(sprite);
        TweenField(sprite, sprite->color.a, alpha, seconds).SetEase(Ease::InSine);
    }
}

// A routine, so that whichever timer ends the line also ends the other before the line is used again.
Routine LineAOEVisual::DeactivateAfter(float seconds) {
    co_await Seconds(seconds);
    Deactivate();
}

void LineAOEVisual::OnDisable() {
    // The line is reused for other smashers, so it must not stay subscribed to this one's death.
    if (enemyBehaviour) enemyBehaviour->OnDie.Unsubscribe(this);
    charging = false;
    KillTweens(fillTransform);
}

}  // namespace game
