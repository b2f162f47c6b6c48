#pragma once

#include "app/data/Enums.h"
#include "app/frame/GameObjectPool.h"
#include "support/Harness.h"

namespace game {

class EnemyBehaviour;
class EnemyManager;
class PlayerBehaviour;

/// A night that neither spawns nor ends by itself, with every tile open, auto-shot off, and the character on a clear
/// stretch of ground that runs along +x.
class Arena {
public:
    explicit Arena(Harness& harness);

    /// `offset` is from where the character first stood.
    EnemyBehaviour& Spawn(EnemyKind kind, Vec3 offset) const;
    /// One that stays where it is put.
    EnemyBehaviour& SpawnStill(EnemyKind kind, Vec3 offset) const;
    void MovePlayer(Vec3 offset) const;

    /// The pool's members of that class that are in use.
    template <class T>
    static std::vector<T*> InUse(const GameObjectPool* pool) {
        return pool->gameObject->GetAllInChildren<T>();
    }

    EnemyManager* enemies = nullptr;
    PlayerBehaviour* player = nullptr;
    Vec3 origin = kZero;
};

}  // namespace game
