/*
 * Short helpers for combat tests: they reach the running game, place the hero, and find
 * projectiles, effects, resource nodes and wounds. They work on Game::Current(), so a run must be
 * under way first, which StartDay sees to.
 */
#pragma once

#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "support/Harness.h"
#include "support/Purchases.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceBehaviour.h"
#include "world/resources/ResourceDropBehaviour.h"

namespace game::combat_test {

inline Game& TheGame() { return *Game::Current(); }
inline PlayerBehaviour& Hero() { return *TheGame().playerBehaviour; }
inline void Place(Vec3 position) { Hero().gameObject->SetPosition(position); }

inline void StartDay(Harness& game) {
    game.StartRun();
    game.RunUntil([] { return TheGame().dayNightManager->IsDay; });
}

/// Lets an enemy outlast any test.
inline EnemyBehaviour& Toughen(EnemyBehaviour& enemy) {
    enemy.CurrentHealth = enemy.MaxHealth = 100000;
    return enemy;
}

inline int Wounds(const Destructable& body) { return body.MaxHealth - body.CurrentHealth; }

template <class Projectile>
std::vector<Projectile*> Flying() {
    return TheGame().bulletPool->gameObject->GetAllInChildren<Projectile>();
}

template <class Effect>
std::vector<Effect*> Showing() {
    return TheGame().vfxPool->gameObject->GetAllInChildren<Effect>();
}

// At least one node of the type must exist, because the result of min_element is dereferenced at
// once and an empty list would give its end.
template <class Node>
Node& Nearest() {
    const std::vector<Node*> nodes = Harness::Root().GetAllInChildren<Node>();
    return **std::ranges::min_element(nodes, {},
                                      [](Node* node) { return Distance(node->Position(), Hero().Position()); });
}

// Puts the hero 1.7 units from the node, on the side towards the campfire.
inline void StandBy(const ResourceBehaviour& node) {
    Place(node.Position() + Direction(node.Position(), TheGame().campfire->Position()) * 1.7F);
}

/// A log that stays where it falls.
inline ResourceDropBehaviour& DropLog(Harness& game, Vec3 fromHero) {
    // Shrinks the campfire's reach so that it does not take the log; the radius stays that small
    // afterwards.
    TheGame().campfire->interactRadius = 0.001F;
    auto& drop = TheGame().materialsPool->TakeAt<WoodResourceDropBehaviour>(Hero().Position() + fromHero + kUp * 0.4F);
    drop.Setup();
    game.Run(0.4F);
    return drop;
}

}  // namespace game::combat_test
