/*
 * Moves the aim targets of hand, shoulder and body each frame during gameplay. At rest they ease
 * towards the look point; for a moment after a shot they are drawn quickly to a raised point just
 * in front of the hand. OnShoot switches between the two through the recoiling flag, and the
 * heights come from the gun's config shortly after the game starts.
 */
#include "combat/player/RecoilHandler.h"

#include "app/data/GunConfig.h"
#include "app/frame/Async.h"
#include "app/run/Game.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerLookPoint.h"

namespace game {
namespace {
constexpr float kGunReadyDelay = 0.1F;  // the gun takes its own settings at the run's start
constexpr float kKickSeconds = 0.1F;
constexpr float kKickRate = 42;  // the share of the way that a second would cover
constexpr float kSettleRate = 15;
constexpr float kShoulderLag = 0.8F;
}  // namespace

void RecoilHandler::OnCreate() {
    playerBehaviour = gameObject->GetInParents<PlayerBehaviour>();
    playerBehaviour->gunBehaviour->OnShoot.Subscribe(this, &RecoilHandler::OnShoot);
    Scene::Ready(this, [this] { Game::Current()->OnGameStarted.Subscribe(this, &RecoilHandler::OnGameStarted); });
}

void RecoilHandler::OnGameStarted() {
    Async::DelayScaledTime(this, kGunReadyDelay, [this] {
        // The impacts are zero until this runs, so an earlier shot would kick without any lift.
        const GunConfig& gun = *playerBehaviour->gunBehaviour->Config;
        bodyImpact = gun.bodyRecoil;
        shoulderImpact = gun.shoulderRecoil;
        handImpact = gun.handRecoil;
    });
}

void RecoilHandler::OnShoot() {
    recoiling = true;
    Async::DelayScaledTime(this, kKickSeconds, [this] { recoiling = false; });
}

void RecoilHandler::OnFrame() {
    if (!Game::Current() || !Game::Current()->InGameplay) return;
    const Vec3 lookPoint = playerBehaviour->lookPoint->Position();
    const Vec3 hand = playerBehaviour->rightHand->Position();
    // One unit from the hand, however far the look point is, so the same impact tilts the aim by
    // the same angle at any range.
    const Vec3 recoilPoint = hand + Direction(hand, lookPoint);
    const float step = (recoiling ? kKickRate : kSettleRate) * Time::Delta();
    const auto follow = [&](GameObject& target, float impact, float share) {
        target.SetPosition(Lerp(target.Position(), recoiling ? recoilPoint + kUp * impact : lookPoint, share));
    };
    follow(*handAimTarget, handImpact, step);
    // With a step of 0.4 the shoulder covers 0.32 of its way, and so trails the hand and the body.
    follow(*shoulderAimTarget, shoulderImpact, step * kShoulderLag);
    follow(*bodyAimTarget, bodyImpact, step);
}

}  // namespace game
