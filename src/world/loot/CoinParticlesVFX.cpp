/*
 * Emits coins that fly freely until a delay has passed and then steers them towards the player
 * each frame. A coin that comes close enough is paid out and ended, even if homing has not begun.
 */
#include "world/loot/CoinParticlesVFX.h"

#include "app/run/Game.h"
#include "app/sound/AudioDB.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "world/loot/LootEffects.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

constexpr float kPull = 10;  // speed gained towards the character in each frame
constexpr float kTopSpeed = 10;
constexpr float kCollectDistance = 0.8F;

}  // namespace

void CoinParticlesVFX::DropCoins(int amount, float flyDelay) {
    coinParticles->Emit(amount);
    canParticlesFlyToTarget = false;
    StartRoutine(AllowHomingAfter(flyDelay));
}

Routine CoinParticlesVFX::AllowHomingAfter(float seconds) {
    co_await Seconds(seconds);
    canParticlesFlyToTarget = true;
}

void CoinParticlesVFX::OnFrame() {
    const Game& game = *Game::Current();
    const Vec3 target = game.playerBehaviour->Position() + kUp;
    for (Particle& coin : coinParticles->Particles()) {
        if (coin.remainingLifetime <= 0) continue;  // collected, but a pause has kept it from being cleared away
        if (canParticlesFlyToTarget) {
            // The pull equals the top speed, so coins turn sharply: one flying straight away at 10
            // is stopped in one frame and comes back at 10 in the next.
            coin.velocity = ClampLength(coin.velocity + Direction(coin.position, target) * kPull, kTopSpeed);
        }
        if (Distance(coin.position, target) >= kCollectDistance) continue;
        game.vfxPool->TakeAt<CoinsPickedVFX>(coin.position);
        // Ends the particle and also marks it as paid, since the check at the top of the loop
        // skips it from now on.
        coin.remainingLifetime = 0;
        Sounds().coinPickup.Play3D(target);
        game.Coins->Add(1);
    }
}

}  // namespace game
