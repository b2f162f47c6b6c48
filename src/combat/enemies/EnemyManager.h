#pragma once

#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/data/DifficultyConfig.h"

namespace game {

class EnemyBehaviour;
class GameObjectPool;

/// Spawns the night's waves, and keeps the list of the enemies alive now.
class EnemyManager : public Component {
public:
    GameObjectPool* enemyPool = nullptr;
    std::vector<Vec3> spawnPoints;
    /// In spawn order. Damage can remove entries, so do not deal any while walking it.
    std::vector<EnemyBehaviour*> aliveEnemies;
    /// What is left of tonight's waves.
    std::vector<WaveEnemies> enemyWaves;
    /// Game seconds.
    float timeTillNextEnemy = 0;
    int targetEnemyAmount = 0;
    int EnemiesKilled = 0;
    /// After every spawn and every removal.
    Event<> OnEnemiesNumberChanged;

    int GetRemainingEnemiesToSpawn() const;
    /// Takes the enemy off the living list, if it is on it.
    void EnemyKilled(EnemyBehaviour* enemy);
    void ForceKillAllEnemies();

    /// Null when the kind is at its cap.
    EnemyBehaviour* SpawnEnemy(EnemyKind enemyType);
    /// The same at a given place, whatever the cap.
    EnemyBehaviour* SpawnEnemyAt(EnemyKind enemyType, Vec3 position);
    Vec3 GetRandomSpawnPosition();

    void OnNightStarted();
    void GatherSpawnPoints();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void FormNightEnemyWaves();
    std::optional<EnemyKind> GetNextToSpawnEnemyType();
    bool AtCap(EnemyKind enemyType) const;
    void SetTimeTillNextEnemy();
    void ProcessEnemySpawning();
    void ProcessLastEnemies();

    float lastNightEnemiesKillTimer = 0;
    std::vector<Vec3> candidates;
};

}  // namespace game
