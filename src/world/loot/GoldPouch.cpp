/*
 * Keeps a pouch at its enemy's pouch origin in each late frame, and on the enemy's death replaces
 * it with a coin burst.
 */
#include "world/loot/GoldPouch.h"

#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "world/loot/CoinParticlesVFX.h"

namespace game {
namespace {

constexpr float kBurstHeight = 0.5F;
constexpr float kCoinFlyDelay = 1.5F;  // seconds

}  // namespace

void GoldPouch::Setup(EnemyBehaviour& enemy) {
    enemyBehaviour = &enemy;
    enemy.OnDie.Subscribe(this, &GoldPouch::Burst);
    // Places the pouch at once, so it is not seen at its old position before the next late frame.
    OnLateFrame();
}

void GoldPouch::OnLateFrame() {
    if (!enemyBehaviour) return;
    const GameObject& origin = *enemyBehaviour->goldPouchOrigin;
    gameObject->SetPose(origin.Position(), origin.Rotation());
    model->SetActive(enemyBehaviour->IsVisibleByPlayer());
}

void GoldPouch::Burst() {
    Game& game = *Game::Current();
    // Must come before the reference is cleared, as it is reached through it.
    enemyBehaviour->OnDie.Unsubscribe(this);
    enemyBehaviour = nullptr;
    const int coins = game.difficultyManager->GetGoldPouchCoinsAmount();
    game.vfxPool->TakeAt<CoinParticlesVFX>(WithY(Position(), kBurstHeight)).DropCoins(coins, kCoinFlyDelay);
    game.coinsFromEnemies += coins;
    Deactivate();
}

}  // namespace game
