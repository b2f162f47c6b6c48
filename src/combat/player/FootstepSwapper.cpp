/*
 * Answers the animation's footstep events with a possible frost footprint and a sound for the
 * ground underfoot. The footprint needs night, a cooldown that OnFrame runs down, and a lucky
 * upgrade roll; the sound follows the layer that a short downward ray meets. A footprint then
 * waits as a trigger for a living enemy. Steps outside a running game do nothing.
 */
#include "combat/player/FootstepSwapper.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/PlayerMovement.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {
constexpr size_t kLeastEnemiesForNightSteps = 10;
constexpr float kGroundRayLength = 3;

// The ray starts 1 unit above the feet, so ground level with them is still met. Of its 3 units, 2
// reach below.
std::optional<RayHit> GroundUnder(Vec3 feet) { return Physics::Raycast({feet + kUp, -kUp}, kGroundRayLength); }

void PlayStep(SurfaceFootstep surface, float strength) {
    Sounds().footsteps.Play2DPassFloat({{NameOf(surface), strength}});
}
}  // namespace

void FootstepSwapper::OnFirstFrame() {
    // The listener is used without a check, so it must sit on the same object.
    gameObject->Get<AnimationEventsListener>()->OnFootstepEvent.Subscribe(this, &FootstepSwapper::OnFootstep);
}

void FootstepSwapper::OnFrame() {
    // The cooldown stands still by day. It also starts full, so the first print needs 1.5 seconds
    // of night.
    if (Game::Current() && !run::IsDay() && frozenFootstepMinInterval > 0) frozenFootstepMinInterval -= Time::Delta();
}

void FootstepSwapper::OnFootstep() {
    if (!Game::Current()) return;
    TryLeaveFrostFootprint();
    PlaySurfaceSound();
}

void FootstepSwapper::TryLeaveFrostFootprint() {
    using enum UpgradeTypeEnum;
    if (run::IsDay() || frozenFootstepMinInterval > 0 || !run::Bought(Frost_FrostFootstepsUnlock)) return;
    // A failed roll leaves the cooldown spent, so the very next step may roll again.
    if (!run::Roll(Frost_FrostFootstepsChance)) return;
    run::Effects().Take<PlayerFrostFootstepVFX>().Setup(*gameObject);
    frozenFootstepMinInterval = kFrostFootprintInterval;
    Sounds().playerLeaveFrostFootstep.Play2D();
}

void FootstepSwapper::PlaySurfaceSound() const {
    using enum SurfaceFootstep;
    const Game& game = *Game::Current();
    // By night steps sound only with ten or more enemies alive.
    if (!run::IsDay() && game.enemyManager->aliveEnemies.size() < kLeastEnemiesForNightSteps) return;
    // A clip can send footsteps while the player has no move direction; those stay silent.
    if (IsZero(game.playerBehaviour->playerMovement->CurrentMoveDirection)) return;
    const std::optional<RayHit> hit = GroundUnder(Position());
    if (!hit) return;

    const int layer = hit->collider->Layer();
    if (layer == Constants::MOSS) {
        PlayStep(Grass, 0.7F);
        PlayStep(Gravel, 0.15F);
    }
    if (layer == Constants::WOOD_PLANKS) PlayStep(WoodFloor, 0.6F);
    if (layer == Constants::ROCK) {
        PlayStep(Stone, 0.7F);
        PlayStep(TileFloor, 0.3F);
    } else {
        PlayStep(Gravel, 0.45F);
        PlayStep(Mud, 0.4F);
    }
}

SurfaceFootstep FootstepSwapper::GetCurrentSurface() const {
    const std::optional<RayHit> hit = GroundUnder(Position());
    // Both a missed ray and ground without a Terrain give null, and then nothing sounds.
    if (const Terrain* terrain = hit ? hit->collider->gameObject->Get<Terrain>() : nullptr) {
        for (const auto& [surface, strength] : TerrainSurfaceChecker::GetSurface(Position(), *terrain))
            PlayStep(surface, strength);
    }
    return SurfaceFootstep::Undefined;
}

void PlayerFrostFootstepVFX::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Constants::ENEMY_CONTROLLER || !run::Player().Alive()) return;
    auto* enemy = other.gameObject->Get<EnemyBehaviour>();
    // A dead enemy does not use up the footprint.
    if (!enemy || !enemy->Alive()) return;
    enemy->SetOnFrost();
    Deactivate();
}

}  // namespace game
