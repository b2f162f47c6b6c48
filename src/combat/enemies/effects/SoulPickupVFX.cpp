/*
 * Plays a soul in two phases: a tweened rise, then a flight that chases the player's current
 * position. The end of the rise sets flyToPlayer, and until then OnFrame does nothing. On arrival
 * the soul is counted, a sparkle takes over and the object goes back to its pool.
 */
#include "combat/enemies/effects/SoulPickupVFX.h"

#include "combat/RunAccess.h"
#include "world/resources/Resource.h"

namespace game {
namespace {
constexpr float kStartScale = 0.05F;
constexpr float kFullScale = 0.2F;
constexpr float kRiseHeight = 1;
constexpr float kRiseTime = 0.5F;
constexpr float kFlightSpeed = 12;
constexpr float kCatchDistance = 0.2F;
constexpr float kSparkleHeight = 1.5F;
}  // namespace

void SoulPickupVFX::OnEnable() {
    flyToPlayer = false;
    appearEffect->SetActive(true);
    groundGlowEffect->SetActive(true);
    orbEffect->SetLocalScale(kStartScale);
    orbEffect->SetLocalPosition(kZero);
    // A rise left over from an earlier use could otherwise complete and start the flight too soon.
    KillTweens(orbEffect);
    TweenScale(*orbEffect, kFullScale, kRiseTime).SetEase(Ease::OutSine);
    TweenPosition(*orbEffect, kAxisY, kRiseHeight, kRiseTime).SetEase(Ease::OutSine).OnComplete([this] {
        flyToPlayer = true;
        groundGlowEffect->SetActive(false);
    });
}

void SoulPickupVFX::OnFrame() {
    if (!flyToPlayer) return;
    const Vec3 player = run::Player().Position();
    const Vec3 orb = orbEffect->Position();
    // The test below measures from where the orb was before this move. At 60 frames a second a
    // step is 0.2, the same as the catch distance; at 20 it is 0.6, and that becomes the limit.
    orbEffect->SetPosition(MoveTowards(orb, player, kFlightSpeed * Time::Delta()));
    // At a low frame rate a running player is always a step ahead of where the orb was, so arriving counts too.
    if (Distance(orb, player) >= std::max(kCatchDistance, kFlightSpeed * Time::Delta())) return;
    Sounds().soulPickedUp.Play3D(player);
    run::Effects().TakeAt<SouldDisappearVFX>(player);
    Game::Current()->Souls->Add(1);
    Deactivate();
}

void SouldDisappearVFX::OnPhysicsStep() { gameObject->SetPosition(run::Player().Position() + kUp * kSparkleHeight); }

}  // namespace game
