/*
 * Takes a tile from placement to purchase. Spawn claims the cell under it, readies the nodes and
 * fixes the price, so the tile must already be in its final pose. SetLocked then shows the cover
 * in place of the content, while SetUnlocked takes payment, tells listeners, grows the content and
 * dissolves the cover.
 */
#include "world/map/UnlockableChunk.h"

#include "app/frame/App.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "screens/prompts/MapChunkWidget.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/CoinParticlesVFX.h"
#include "world/map/MapGenerator.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {

constexpr float kGrowDelay = 0.05F;  // seconds
constexpr float kGrowSeconds = 0.3F;
constexpr float kDissolveSeconds = 0.35F;
constexpr float kFullyDissolved = 0.8F;
constexpr float kCoinFlyDelay = 0.4F;  // seconds

// The limits are strict: a tile at exactly 27 still rolls from the band that starts at 12, and one
// just beyond it from the band that starts at 18.
int RollDistancePrice(float distance) {
    if (distance > 34) return Random::Range(21, 24);
    if (distance > 27) return Random::Range(18, 21);
    if (distance > 19) return Random::Range(12, 18);
    return Random::Range(7, 9);
}

}  // namespace

void UnlockableChunk::OnCreate() {
    meshRenderer = gameObject->Get<MeshRenderer>();
    material = &lockedObject->Get<MeshRenderer>()->material;
}

bool UnlockableChunk::CanSpawn() const { return Game::Current()->mapGenerator->FindEmptyCell(Position()) != nullptr; }

// FindEmptyCell skips claimed cells, so the loop ends once no empty cell is left within its
// tolerance.
void UnlockableChunk::Spawn() {
    while (GridItem* cell = Game::Current()->mapGenerator->FindEmptyCell(Position())) cell->spawnedChunk = this;
    SetupResources();
    UnlockPrice = SetUnlockPrice();
}

void UnlockableChunk::SetupResources() {
    resourceBehaviours = content->GetAllInChildren<ResourceBehaviour>();
    for (ResourceBehaviour* node : resourceBehaviours) node->Init();
}

int UnlockableChunk::SetUnlockPrice() const {
    const Difficulty kind = Game::Current()->difficultyManager->SelectedDifficulty;
    const auto& chapters = App::Database->difficulties;
    const auto first = std::find_if(chapters.begin(), chapters.end(),
                                    [kind](const DifficultyConfig& chapter) { return chapter.difficulty == kind; });
    // The price is the chapter's increase plus the distance roll; a difficulty without an entry
    // adds nothing.
    return (first == chapters.end() ? 0 : first->MAP_PIECE_PRICE_INCREASE) + RollDistancePrice(Length(Position()));
}

void UnlockableChunk::SetLocked() const {
    lockedObject->SetActive(true);
    content->SetActive(false);
    meshRenderer->SetEnabled(false);
}

void UnlockableChunk::SetUnlocked(bool playEffect) {
    const Game& game = *Game::Current();
    SetWidget(nullptr);
    meshRenderer->SetEnabled(true);
    IsUnlocked = true;
    if (playEffect) unlockEffect->SetActive(true);
    // A tile opened outside gameplay, as the start of a map may need, costs nothing and makes no
    // sound.
    if (game.InGameplay) {
        game.Souls->TrySpend(UnlockPrice);
        Sounds().resourceSpent.Play2D();
    }
    // Listeners already see IsUnlocked set, but the content is not switched on until after they
    // return.
    OnUnlocked.Raise(*this);

    content->SetActive(true);
    // The scale drops to zero before the delayed tween, or the content would flash at full size
    // first.
    content->SetLocalScale(0);
    TweenScale(*content, 1, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(kGrowDelay);
    // The way is open at once, while the cover still takes 0.35 seconds to dissolve.
    lockedCollider->SetEnabled(false);
    // No gold drops while the day index is 0.
    if (game.dayNightManager->DayIndex > 0) DropGold();
    TweenField(this, material->dissolveProgress, kFullyDissolved, kDissolveSeconds)
        .SetEase(Ease::InSine)
        .OnComplete([this] { lockedObject->SetActive(false); });
}

void UnlockableChunk::DropGold() const {
    Game& game = *Game::Current();
    const Vec3 player = game.playerBehaviour->Position();
    const auto nearest = std::min_element(enemySpawnPoints.begin(), enemySpawnPoints.end(), [&](auto* a, auto* b) {
        return Distance(a->Position(), player) < Distance(b->Position(), player);
    });
    // Coins appear at the enemy spawn point nearest to the player, or over the tile itself when it
    // has none.
    const Vec3 anchor = nearest == enemySpawnPoints.end() ? Position() : (*nearest)->Position();
    const int coins = game.difficultyManager->GetCoinsForUnlockedChunkAmount();
    game.vfxPool->TakeAt<CoinParticlesVFX>(anchor + kUp).DropCoins(coins, kCoinFlyDelay);
    game.coinsUnlockedMap += coins;
}

void UnlockableChunk::SetWidget(MapChunkWidget* widget) {
    if (widget) {
        widget->Setup(this);
    } else if (mapChunkWidget) {
        mapChunkWidget->Deactivate();
    }
    mapChunkWidget = widget;
}

}  // namespace game
