/*
 * Plays a run turn by turn: one decision, then a fifth of a second of game time, until the end
 * dialog opens, the caller's condition holds or nothing has got anywhere for too long. Each
 * decision goes to a tutorial page if one is open, else to the day's errands or the night's
 * evasion, and then to shopping. The turns share heading, lastPosition and blockedTurns, by which
 * steering notices that it is stuck, and progressTime, from which both the hunt for stragglers and
 * the stall limit are measured.
 */
#include "playtest/Bot.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "playtest/Evasion.h"
#include "screens/end/GameEndDialog.h"
#include "world/daynight/DayNightManager.h"
#include "world/tutorial/TutorialManager.h"

namespace game::playtest {
namespace {

constexpr float kReactionSeconds = 0.2F;  // about a person's
constexpr int kTurnsPerSurvey = 10;
constexpr double kStallSeconds = 240;
constexpr double kPatienceSeconds = 30;
constexpr float kHuntingDistance = 4;

/// Changes whenever the run gets anywhere.
auto Progress() {
    const Game& run = *Game::Current();
    return std::tuple(run.dayNightManager->DayIndex, run.dayNightManager->IsDay, run.enemyManager->EnemiesKilled,
                      App::gameSaveData.completedTutorials.size());
}

}  // namespace

bool Bot::PlayAndLeave() {
    const auto reached = [this] {
        const TutorialBase* step = Game::Current()->tutorialManager->GetTutorial(options.leaveAt);
        return step && step->Active;
    };
    thrifty = options.leaveAt == Constants::ChunkUnlockTutorial;
    if (PlayUntil(reached) != Result::Survived) return false;
    LetGo();
    if (options.givesUp) return GiveUpAndTryAgain();
    game.Restart();
    return true;
}

Result Bot::PlayUntil(const Function<bool()>& stop) {
    if (!StartRun()) return Result::Stall;
    const GameEndDialog& end = *App::UIManager()->GetDialog<GameEndDialog>();
    auto progress = Progress();
    progressTime = Time::UnscaledNow();
    while (!end.Opened()) {
        if (stop()) return Result::Survived;
        PlayerBehaviour& player = *Game::Current()->playerBehaviour;
        if (options.unhurt && player.CurrentHealth < player.MaxHealth) player.Heal();
        if (!options.idle) Act();
        game.Run(kReactionSeconds);
        // Progress() returns copies, so the old snapshot can be compared with the present state;
        // both calls here see the same state, because the game does not advance between them.
        if (std::exchange(progress, Progress()) != Progress()) progressTime = Time::UnscaledNow();
        if (Time::UnscaledNow() - progressTime > kStallSeconds) return Result::Stall;
    }
    if (!game.RunUntil([&end] { return end.tryAgainButton->interactable; })) return Result::Stall;
    return end.Won() ? Result::Win : Result::Loss;
}

void Bot::Act() {
    if (ReadTutorial() || App::Paused()) return;
    if (turns++ % kTurnsPerSurvey == 0) terrain.Survey();
    const Game& run = *Game::Current();
    if (run.enemyManager->aliveEnemies.empty() && (run.dayNightManager->IsDay || run.dayNightManager->DayIndex < 0)) {
        WorkDay();
    } else {
        // WorkDay may have left collect held for a purchase.
        hands.HoldCollect(false);
        Steer(WayToStraggler().value_or(SafestHeading(terrain, heading)));
    }
    BuySkills();
}

// Enemies can get caught among trees and rocks. When none has died for long, it goes to them, as a player would.
std::optional<Vec3> Bot::WayToStraggler() {
    const auto& enemies = Game::Current()->enemyManager->aliveEnemies;
    if (!options.walksToStragglers || enemies.empty() || Time::UnscaledNow() - progressTime < kPatienceSeconds)
        return std::nullopt;
    const EnemyBehaviour& nearest = *std::ranges::min(enemies, {}, &EnemyBehaviour::DistanceToPlayer);
    // Once close, the choice goes back to SafestHeading, which keeps its distance.
    if (nearest.DistanceToPlayer() < kHuntingDistance) return std::nullopt;
    terrain.StartFrom(Game::Current()->playerBehaviour->Position());
    const auto route = terrain.RouteTo(nearest.Position(), kHuntingDistance);
    return route ? std::optional(route->heading) : std::nullopt;
}

// The map is coarser than the world, so a way that looks open may not be: then it tries to either side.
void Bot::Steer(Vec3 direction) {
    const Vec3 position = Game::Current()->playerBehaviour->Position();
    // Judges the previous turn's order: it was blocked if a heading was given and the player has
    // moved less than 0.1 since. With no heading, lastPosition stays as it was.
    const bool blocked = !IsZero(heading) && Distance(position, std::exchange(lastPosition, position)) < 0.1F;
    blockedTurns = blocked ? blockedTurns + 1 : 0;
    // Blocked turns 0 to 6 give 0, -45, 45, -90, 90, -135 and 135 degrees; 7 and 8 go straight
    // again, and 9 starts over at -45.
    const float aside = float((blockedTurns + 1) / 2 % 4 * 45) * (blockedTurns % 2 == 0 ? 1.F : -1.F);
    heading = Yaw(aside) * direction;
    hands.Steer(heading);
}

void Bot::LetGo() {
    Steer(kZero);
    hands.HoldCollect(false);
    game.Step();
}

}  // namespace game::playtest
