/*
 * Sells locked tiles to the player by day. A slow routine gives prompt widgets to locked tiles on
 * screen and takes them from those off it. Each frame picks the closest locked tile in reach as
 * the target and remembers it by its widget, so a tile without a prompt cannot be bought. Holding
 * the submit button fills the target's progress and unlocks it, while the press event only plays a
 * sound or shows a refusal.
 */
#include "world/map/ChunkUnlockHandler.h"

#include "app/camera/CameraRigManager.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Physics.h"
#include "screens/prompts/MapChunkWidget.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

constexpr float kReach = 2;
constexpr float kProgressPerSecond = 2;
constexpr float kPromptInterval = 0.25F;  // seconds between looks at what is on screen
// The wait is 0.25 plus or minus 0.12, so between 0.13 and 0.37 seconds.
constexpr float kPromptIntervalJitter = 0.12F;
constexpr Vec2 kScreenMargin{0.3F, 0.3F};

void RefreshPrompts() {
    const Game& game = *Game::Current();
    for (UnlockableChunk* tile : game.mapGenerator->Tiles()) {
        if (tile->IsUnlocked) continue;
        if (!Helper::IsVector3OnScreen(tile->Position() + kUp, *game.CameraRigManager->Camera, kScreenMargin)) {
            tile->SetWidget(nullptr);
        } else if (!tile->mapChunkWidget) {
            tile->SetWidget(&game.UIManager->GetDialog<WorldDialog>()->floatingTextPool->Take<MapChunkWidget>());
        }
    }
}

// Runs at dusk. IsDay is already false by then, so KeepPromptsOnScreen adds no prompts until the
// dawn.
void RemovePrompts() {
    for (UnlockableChunk* tile : Game::Current()->mapGenerator->Tiles()) tile->SetWidget(nullptr);
}

}  // namespace

void ChunkUnlockHandler::OnEnable() {
    Scene::Ready(this, [this] {
        InputManager::Instance->submitInputAction.Started.Subscribe(this, &ChunkUnlockHandler::SubmitStarted);
        Game::Current()->dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, [] { RemovePrompts(); });
        StartRoutine(KeepPromptsOnScreen());
    });
}

void ChunkUnlockHandler::OnDisable() {
    // Either object may already be gone when the scene is torn down, so each is checked before
    // use.
    if (InputManager::Instance) InputManager::Instance->submitInputAction.Started.Unsubscribe(this);
    if (const Game* game = Game::Current()) game->dayNightManager->OnDayToNightTransitionStarted.Unsubscribe(this);
}

void ChunkUnlockHandler::OnFrame() {
    if (!Game::Current() || AppBase::Paused()) return;
    // The hold applies to the target shown since the last frame. If it unlocks the tile,
    // UpdateTarget drops that tile in the same frame, because the search skips unlocked ones.
    ProcessHold();
    UpdateTarget();
}

UnlockableChunk* ChunkUnlockHandler::TargetTile() const {
    return targetWidget ? targetWidget->targetBehaviour.Get() : nullptr;
}

bool ChunkUnlockHandler::CanUnlock() const {
    const Game& game = *Game::Current();
    const UnlockableChunk* tile = TargetTile();
    // Outside gameplay a tile costs nothing, so none is sold behind the tally.
    return tile && !tile->comingSoon && game.Souls->CanAfford(tile->UnlockPrice) && !game.RunEnded();
}

void ChunkUnlockHandler::ProcessHold() {
    UnlockableChunk* tile = TargetTile();
    if (!tile) return;
    if (!InputManager::Instance->submitInputAction.IsPressed() || !CanUnlock()) {
        // Letting go, or no longer being able to buy, loses the progress, so the hold must be
        // unbroken.
        tile->UnlockProgress = 0;
        return;
    }
    // At 2 per second a full hold takes half a second; a frame of 0.02 seconds adds 0.04.
    tile->UnlockProgress += kProgressPerSecond * Time::Delta();
    if (tile->UnlockProgress < 1) return;
    tile->SetUnlocked(true);
    tile->UnlockProgress = 0;
    Sounds().resourceSpent.Play2D();
}

void ChunkUnlockHandler::UpdateTarget() {
    // By night there is no target, which also takes the proximity state off the last widget.
    const UnlockableChunk* tile = Game::Current()->dayNightManager->IsDay ? FindClosestLockedTile() : nullptr;
    MapChunkWidget* candidate = tile ? tile->mapChunkWidget.Get() : nullptr;
    // The widgets are told only when the target changes, not in each frame.
    if (candidate == targetWidget.Get()) return;
    if (targetWidget) targetWidget->SetPlayerInProximity(false);
    if (candidate) candidate->SetPlayerInProximity(true);
    targetWidget = candidate;
}

// The sphere finds colliders within reach, but the choice compares distances to the tiles' own
// positions. On a tie the first one found stays. Returns null if no locked tile is near.
UnlockableChunk* ChunkUnlockHandler::FindClosestLockedTile() {
    const Vec3 player = Game::Current()->playerBehaviour->Position();
    Physics::OverlapSphere(player, kReach, nearby);
    UnlockableChunk* closest = nullptr;
    for (const Collider* collider : nearby) {
        auto* tile = collider->gameObject->Get<UnlockableChunk>();
        if (!tile || tile->IsUnlocked) continue;
        if (!closest || Distance(tile->Position(), player) < Distance(closest->Position(), player)) closest = tile;
    }
    return closest;
}

void ChunkUnlockHandler::SubmitStarted() {
    const UnlockableChunk* tile = TargetTile();
    // A tile marked comingSoon gives no response at all, neither the sound nor the refusal.
    if (AppBase::Paused() || !tile || tile->comingSoon || Game::Current()->RunEnded()) return;
    if (CanUnlock()) {
        Sounds().buttonSelect.Play2D();
    } else {
        targetWidget->CannotAffordClicked();
    }
}

Routine ChunkUnlockHandler::KeepPromptsOnScreen() {
    // The loop goes on through the night and merely skips its work, so prompts return by
    // themselves at dawn.
    while (true) {
        if (Game::Current()->dayNightManager->IsDay) RefreshPrompts();
        co_await Seconds(kPromptInterval + Random::Range(-kPromptIntervalJitter, kPromptIntervalJitter));
    }
}

}  // namespace game
