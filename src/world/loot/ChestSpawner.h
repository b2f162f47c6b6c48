#pragma once

#include "app/Prelude.h"

namespace game {

class UnlockableChunk;

/// Leaves a chest or a scrap pile on bought tiles, the likelier the longer none has appeared.
class ChestSpawner : public Component {
public:
    static constexpr int numberOfChunks = 90;
    static constexpr int totalChestsToSpawn = 18;
    static constexpr int totalScrapResourceToSpawn = 16;

    void OnChunkUnlocked(UnlockableChunk& chunk);
    /// In percent.
    float ChestChance() const;
    float ScrapChance() const;
    void SpawnChest(const GameObject& spawnPoint);
    void SpawnScrap(const GameObject& spawnPoint);
    /// Places one of the four shrines, or with some chance none. No step of a run calls it.
    void SpawnTotem(const GameObject& spawnPoint);

    int spawnedChests = 0;
    int chunksUnlocked = 0;
    int scrapResourceSpawned = 0;
    bool totemSpawned = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe() const;
};

}  // namespace game
