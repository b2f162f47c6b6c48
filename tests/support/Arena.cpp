/*
 * Prepares a controlled night for combat tests, with one cleared strip of ground and enemies
 * placed by the test itself. The constructor works in a fixed order: it starts the night, stops
 * the waves, opens the tiles, searches for a strip, removes the trees and rocks on it, and puts
 * the character at its start. That start stays in `origin`, and the spawning and moving methods
 * add their offsets to it.
 */
#include "support/Arena.h"

#include <stdexcept>

#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "content/Layers.h"
#include "engine/physics/Physics.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceBehaviour.h"

namespace game {
namespace {
constexpr int kStretch = 10;
constexpr float kClearance = 2.2F;
constexpr int kSearchReach = 24;
constexpr float kFelledWithin = 3.4F;
constexpr LayerMask kNodeLayers = MaskOf(Constants::WOOD, Constants::ROCK);

// Lays eleven spheres one unit apart along +x, from `start` to 10 units on. A collider that
// several spheres touch is listed several times.
std::vector<Collider*> Along(Vec3 start, float radius, LayerMask layers) {
    std::vector<Collider*> all;
    std::vector<Collider*> found;
    for (int step = 0; step <= kStretch; ++step) {
        Physics::OverlapSphere(start + Vec3{float(step), 0.5F, 0}, radius, found, layers);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

bool IsNode(const Collider* collider) { return collider->gameObject->Get<ResourceBehaviour>() != nullptr; }

/// Free of all but trees and rocks, which can be taken away.
bool ClearFrom(Vec3 start) {
    using namespace content::layers;
    constexpr LayerMask kOthers = MaskOf(Constants::LOCKED_CHUNK, kProp, kCoast, kPlayerSensor);
    // An empty list passes too, so bare ground counts as clear.
    return std::ranges::all_of(Along(start, kClearance, kNodeLayers | kOthers), IsNode);
}

Vec3 FindClearGround() {
    for (int ring = 7; ring <= kSearchReach; ++ring) {
        for (int yaw = 0; yaw < 360; yaw += 5) {
            // The point on the ring is the middle of the strip, so the start lies 5 units to its
            // left and the end 5 units to its right.
            const Vec3 start = Yaw(float(yaw)) * kForward * float(ring) - kRight * (kStretch / 2.F);
            if (ClearFrom(start)) return start;
        }
    }
    throw std::runtime_error("this island has no clear stretch of ground");
}
}  // namespace

Arena::Arena(Harness& harness) {
    harness.StartNight();
    const Game& game = *Game::Current();
    enemies = game.enemyManager;
    player = game.playerBehaviour;
    enemies->enemyWaves = {{EnemyKind::shambler, 1000}};
    enemies->timeTillNextEnemy = kUnlimited;
    while (!enemies->aliveEnemies.empty()) enemies->aliveEnemies.front()->Deactivate();
    player->gunBehaviour->AutoTarget = false;
    // Locked tiles count as obstacles in ClearFrom, so they are opened before the search.
    for (UnlockableChunk* tile : game.mapGenerator->Tiles()) {
        if (tile->IsUnlocked || tile->comingSoon) continue;
        game.Souls->Add(tile->UnlockPrice);
        tile->SetUnlocked(false);
    }
    harness.Run(2);
    origin = FindClearGround();
    // Wider than the 2.2 that the search looked at, so nodes standing just beside the strip go as
    // well.
    for (const Collider* node : Along(origin, kFelledWithin, kNodeLayers)) {
        if (IsNode(node)) node->Deactivate();
    }
    // Comes after the nodes are gone, and is centred on the strip's middle.
    game.mapGenerator->LocalRescan(origin + kRight * (kStretch / 2.F), kStretch * 2);
    MovePlayer(kZero);
    harness.Run(2);
}

EnemyBehaviour& Arena::Spawn(EnemyKind kind, Vec3 offset) const {
    return *enemies->SpawnEnemyAt(kind, origin + offset);
}

EnemyBehaviour& Arena::SpawnStill(EnemyKind kind, Vec3 offset) const {
    EnemyBehaviour& enemy = Spawn(kind, offset);
    enemy.enemyMovement->ForceStopNavigation();
    return enemy;
}

void Arena::MovePlayer(Vec3 offset) const { player->gameObject->SetPosition(origin + offset); }

}  // namespace game
